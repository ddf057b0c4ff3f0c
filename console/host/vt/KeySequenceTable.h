#pragma once
// What the key sequences of real terminals mean, once the decoder has taken
// them apart: one table per sequence shape.
#include <cstdint>
#include <span>

#include "console/core/KeyEvent.h"

struct KeyName {
    Key key = Key::Char;
    uint8_t mods = 0;
    char32_t codepoint = 0;
};

struct SequenceKey {
    int id;  // the final byte, the number or the code point
    KeyName name;
};

inline const KeyName* FindSequenceKey(std::span<const SequenceKey> table, int id) {
    for (const SequenceKey& entry : table) {
        if (entry.id == id) return &entry.name;
    }
    return nullptr;
}

// CSI [1;m] final. Also kitty's F1, F2 and F4 (CSI P, Q, S).
inline constexpr SequenceKey kCsiFinalKeys[] = {
    {'A', {Key::Up}},
    {'B', {Key::Down}},
    {'C', {Key::Right}},
    {'D', {Key::Left}},
    {'H', {Key::Home}},
    {'F', {Key::End}},
    {'E', {Key::Keypad5}},  // xterm
    {'G', {Key::Keypad5}},  // Linux console
    {'P', {Key::F1}},
    {'Q', {Key::F2}},
    {'R', {Key::F3}},
    {'S', {Key::F4}},
    {'Z', {Key::Tab, kShift}},
    // DOS-style ANSI terminals (ANSI-BBS: SyncTERM, NetRunner)
    {'K', {Key::End}},
    {'V', {Key::PgUp}},
    {'U', {Key::PgDn}},
    {'@', {Key::Ins}},
    // rxvt's Shift+arrows
    {'a', {Key::Up, kShift}},
    {'b', {Key::Down, kShift}},
    {'c', {Key::Right, kShift}},
    {'d', {Key::Left, kShift}},
};

// SS3 final: xterm's application cursor and keypad modes, rxvt's extras.
inline constexpr SequenceKey kSs3FinalKeys[] = {
    {'A', {Key::Up}},
    {'B', {Key::Down}},
    {'C', {Key::Right}},
    {'D', {Key::Left}},
    {'H', {Key::Home}},
    {'F', {Key::End}},
    {'E', {Key::Keypad5}},
    {'P', {Key::F1}},
    {'Q', {Key::F2}},
    {'R', {Key::F3}},
    {'S', {Key::F4}},
    // rxvt's Ctrl+arrows
    {'a', {Key::Up, kCtrl}},
    {'b', {Key::Down, kCtrl}},
    {'c', {Key::Right, kCtrl}},
    {'d', {Key::Left, kCtrl}},
    // application keypad; rxvt sends ESC O u for keypad 5 as a cursor key
    {'j', {Key::KeypadStar}},
    {'k', {Key::KeypadPlus}},
    {'m', {Key::KeypadMinus}},
    {'M', {Key::Enter}},
    {'u', {Key::Keypad5}},
    {'o', {Key::Char, 0, '/'}},
    {'n', {Key::Char, 0, '.'}},
    {'X', {Key::Char, 0, '='}},
    {'p', {Key::Char, 0, '0'}},
    {'q', {Key::Char, 0, '1'}},
    {'r', {Key::Char, 0, '2'}},
    {'s', {Key::Char, 0, '3'}},
    {'t', {Key::Char, 0, '4'}},
    {'v', {Key::Char, 0, '6'}},
    {'w', {Key::Char, 0, '7'}},
    {'x', {Key::Char, 0, '8'}},
    {'y', {Key::Char, 0, '9'}},
};

// The Linux console's F1-F5: ESC [ [ A-E.
inline constexpr SequenceKey kLinuxFunctionKeys[] = {
    {'A', {Key::F1}}, {'B', {Key::F2}}, {'C', {Key::F3}}, {'D', {Key::F4}}, {'E', {Key::F5}},
};

// CSI n ~ (and rxvt's n $, n ^, n @).
inline constexpr SequenceKey kNumberKeys[] = {
    {1, {Key::Home}},
    {2, {Key::Ins}},
    {3, {Key::Del}},
    {4, {Key::End}},
    {5, {Key::PgUp}},
    {6, {Key::PgDn}},
    {7, {Key::Home}},
    {8, {Key::End}},  // rxvt
    {11, {Key::F1}},
    {12, {Key::F2}},
    {13, {Key::F3}},
    {14, {Key::F4}},
    {15, {Key::F5}},
    {17, {Key::F6}},
    {18, {Key::F7}},
    {19, {Key::F8}},
    {20, {Key::F9}},
    {21, {Key::F10}},
    {23, {Key::F11}},
    {24, {Key::F12}},
    // The Linux console's Shift+F1-F8. rxvt uses the same numbers for
    // Shift+F3-F10; bytes alone cannot tell the two apart.
    {25, {Key::F1, kShift}},
    {26, {Key::F2, kShift}},
    {28, {Key::F3, kShift}},
    {29, {Key::F4, kShift}},
    {31, {Key::F5, kShift}},
    {32, {Key::F6, kShift}},
    {33, {Key::F7, kShift}},
    {34, {Key::F8, kShift}},
};

// Code points of kitty's CSI u and xterm's modifyOtherKeys that name a key
// rather than a character; the rest of the private use area is swallowed.
inline constexpr SequenceKey kCodepointKeys[] = {
    {27, {Key::Esc}},
    {13, {Key::Enter}},
    {9, {Key::Tab}},
    {127, {Key::Backspace}},
    {8, {Key::Backspace}},
    // kitty's keypad keys
    {57399, {Key::Char, 0, '0'}},
    {57400, {Key::Char, 0, '1'}},
    {57401, {Key::Char, 0, '2'}},
    {57402, {Key::Char, 0, '3'}},
    {57403, {Key::Char, 0, '4'}},
    {57404, {Key::Char, 0, '5'}},
    {57405, {Key::Char, 0, '6'}},
    {57406, {Key::Char, 0, '7'}},
    {57407, {Key::Char, 0, '8'}},
    {57408, {Key::Char, 0, '9'}},
    {57409, {Key::Char, 0, '.'}},
    {57410, {Key::Char, 0, '/'}},
    {57411, {Key::KeypadStar}},
    {57412, {Key::KeypadMinus}},
    {57413, {Key::KeypadPlus}},
    {57414, {Key::Enter}},
    {57415, {Key::Char, 0, '='}},
    {57417, {Key::Left}},
    {57418, {Key::Right}},
    {57419, {Key::Up}},
    {57420, {Key::Down}},
    {57421, {Key::PgUp}},
    {57422, {Key::PgDn}},
    {57423, {Key::Home}},
    {57424, {Key::End}},
    {57425, {Key::Ins}},
    {57426, {Key::Del}},
    {57427, {Key::Keypad5}},
};

// Single control bytes that are keys of their own; other control bytes are
// Ctrl+letter characters.
inline constexpr SequenceKey kControlBytes[] = {
    {0x03, {Key::Break}}, {0x08, {Key::Backspace}}, {0x09, {Key::Tab}},
    {0x0D, {Key::Enter}}, {0x1B, {Key::Esc}},       {0x7F, {Key::Backspace}},
};
