#pragma once
// A key as a host saw it, before the key reader turns it into PC codes.
#include <cstdint>

enum class Key : uint8_t {
    Char,  // a character: codepoint holds its Unicode value (control bytes 1..31 as themselves)
    Esc,
    Enter,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PgUp,
    PgDn,
    Ins,
    Del,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Keypad5,
    KeypadStar,
    KeypadMinus,
    KeypadPlus,
    Break,  // Ctrl-Break (Ctrl-C on a terminal)
    Close,  // the window's close button
};

enum KeyMod : uint8_t { kShift = 1, kAlt = 2, kCtrl = 4 };

struct KeyEvent {
    Key key = Key::Char;
    uint8_t mods = 0;        // KeyMod bits
    uint32_t codepoint = 0;  // for Key::Char
    bool operator==(const KeyEvent&) const = default;
};
