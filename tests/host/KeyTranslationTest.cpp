/*
 * Checks how a key press with its modifiers becomes the numbers a program reads: one number for an
 * ordinary key, 0 followed by a second number for an extended one, or an empty list where there is
 * no code. Most tests are tables of events and expected codes run through one shared loop; runs
 * with a regular pattern, such as F1 to F10, are looped over instead. The last two tests tie in
 * the CP437 tables, first by typing the glyphs and then by asking the reverse lookup directly.
 */
#include <gtest/gtest.h>

#include "tests/host/DecodedKeys.h"
#include "text/Cp437.h"

namespace {

struct KeyCase {
    // Shown when a row fails; it has no part in the comparison.
    const char* name;
    KeyEvent event;
    // The whole sequence in reading order: {0, 72} for Up, {13} for Enter, and empty when the
    // event gives nothing, as for the euro sign.
    std::vector<int> codes;
};

// Both held is a case of its own: Ctrl-Alt-Up falls back to plain Up's 72, yet Ctrl-Alt-F1 still
// gives Alt-F1's 104.
constexpr uint8_t kCtrlAlt = kCtrl | kAlt;

// The code point stays 0 for a named key. Char(0) carries the same 0, so the key field is what
// tells the two apart.
KeyEvent Named(Key key, uint8_t mods = 0) { return {key, mods, 0}; }
KeyEvent Char(char32_t cp, uint8_t mods = 0) { return {Key::Char, mods, cp}; }

// Every row fails on this one source line, so the row's name is what identifies it. EXPECT rather
// than ASSERT lets the rows after a failure still run.
void ExpectCodes(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) EXPECT_EQ(CodesOf(c.event), c.codes) << c.name;
}

// Shift changes nothing for Up but gives Tab and F12 codes of their own. F11 and F12 are listed
// here because they don't continue the F1 to F10 run: 59 + 10 would be 69, not 133.
TEST(TranslateKey, NamedKeysAndTheirModifiers) {
    ExpectCodes({
        {"Up", Named(Key::Up), {0, 72}},
        {"Shift-Up", Named(Key::Up, kShift), {0, 72}},
        {"Down", Named(Key::Down), {0, 80}},
        {"Left", Named(Key::Left), {0, 75}},
        {"Right", Named(Key::Right), {0, 77}},
        {"Home", Named(Key::Home), {0, 71}},
        {"End", Named(Key::End), {0, 79}},
        {"PgUp", Named(Key::PgUp), {0, 73}},
        {"PgDn", Named(Key::PgDn), {0, 81}},
        {"Ins", Named(Key::Ins), {0, 82}},
        {"Del", Named(Key::Del), {0, 83}},
        {"F11", Named(Key::F11), {0, 133}},
        {"F12", Named(Key::F12), {0, 134}},
        {"Shift-F12", Named(Key::F12, kShift), {0, 136}},
        {"Alt-F12", Named(Key::F12, kAlt), {0, 140}},
        {"Ctrl-Left", Named(Key::Left, kCtrl), {0, 115}},
        {"Ctrl-Right", Named(Key::Right, kCtrl), {0, 116}},
        {"Ctrl-End", Named(Key::End, kCtrl), {0, 117}},
        {"Ctrl-PgDn", Named(Key::PgDn, kCtrl), {0, 118}},
        {"Ctrl-Home", Named(Key::Home, kCtrl), {0, 119}},
        {"Ctrl-PgUp", Named(Key::PgUp, kCtrl), {0, 132}},
        {"Enter", Named(Key::Enter), {13}},
        {"Esc", Named(Key::Esc), {27}},
        {"Backspace", Named(Key::Backspace), {8}},
        {"Tab", Named(Key::Tab), {9}},
        {"Shift-Tab", Named(Key::Tab, kShift), {0, 15}},
        {"Ctrl-Enter", Named(Key::Enter, kCtrl), {10}},
        {"Keypad 5", Named(Key::Keypad5), {0, 76}},
        {"keypad *", Named(Key::KeypadStar), {'*'}},
    });
}

TEST(TranslateKey, FunctionKeysAloneAndWithShiftCtrlAndAlt) {
    // The order matters, since a key's index is added to the first code of its run.
    const Key keys[] = {Key::F1, Key::F2, Key::F3, Key::F4, Key::F5, Key::F6, Key::F7, Key::F8, Key::F9, Key::F10};
    // F1 to F10, Shift-F1 to F10, Ctrl-F1 to F10 and Alt-F1 to F10 each number on.
    const struct {
        uint8_t mods;
        // The code of F1 under these modifiers; F10 is nine higher, so the plain run is 59 to 68.
        // Shift-F3 has index 2 and expects 84 + 2 = 86.
        int first;
    } shifts[] = {{0, 59}, {kShift, 84}, {kCtrl, 94}, {kAlt, 104}};
    for (const auto& shift : shifts) {
        for (int k = 0; k < 10; ++k) {
            const std::vector<int> codes = {0, shift.first + k};
            // The cast makes the modifiers print as a number; a uint8_t would print as a
            // character.
            EXPECT_EQ(CodesOf(Named(keys[k], shift.mods)), codes) << "F" << k + 1 << " with " << int(shift.mods);
        }
    }
}

// The key reader's additional Ctrl and Alt codes, and where they give way.
TEST(TranslateKey, ExtraCtrlAndAltCodes) {
    // One of Ctrl or Alt selects an extra code, and adding Shift to Alt leaves it alone:
    // Shift-Alt-Up is 152, like Alt-Up. A combination without one falls back to the plain key, as
    // Ctrl-Esc does to 27.
    ExpectCodes({
        {"Alt-Esc", Named(Key::Esc, kAlt), {0, 1}},
        {"Alt-Backspace", Named(Key::Backspace, kAlt), {0, 14}},
        {"Ctrl-Tab", Named(Key::Tab, kCtrl), {0, 148}},
        {"Alt-Tab", Named(Key::Tab, kAlt), {0, 165}},
        {"Alt-Enter", Named(Key::Enter, kAlt), {0, 28}},
        {"Alt-keypad *", Named(Key::KeypadStar, kAlt), {0, 55}},
        {"Alt-Home", Named(Key::Home, kAlt), {0, 151}},
        {"Ctrl-Up", Named(Key::Up, kCtrl), {0, 141}},
        {"Alt-Up", Named(Key::Up, kAlt), {0, 152}},
        {"Alt-PgUp", Named(Key::PgUp, kAlt), {0, 153}},
        {"Ctrl-keypad -", Named(Key::KeypadMinus, kCtrl), {0, 142}},
        {"Alt-keypad -", Named(Key::KeypadMinus, kAlt), {0, 74}},
        {"Alt-Left", Named(Key::Left, kAlt), {0, 155}},
        {"Ctrl-keypad 5", Named(Key::Keypad5, kCtrl), {0, 143}},
        {"Alt-keypad 5", Named(Key::Keypad5, kAlt), {0, 156}},
        {"Alt-Right", Named(Key::Right, kAlt), {0, 157}},
        {"Ctrl-keypad +", Named(Key::KeypadPlus, kCtrl), {0, 144}},
        {"Alt-keypad +", Named(Key::KeypadPlus, kAlt), {0, 78}},
        {"Alt-End", Named(Key::End, kAlt), {0, 159}},
        {"Ctrl-Down", Named(Key::Down, kCtrl), {0, 145}},
        {"Alt-Down", Named(Key::Down, kAlt), {0, 160}},
        {"Alt-PgDn", Named(Key::PgDn, kAlt), {0, 161}},
        {"Ctrl-Ins", Named(Key::Ins, kCtrl), {0, 146}},
        {"Alt-Ins", Named(Key::Ins, kAlt), {0, 162}},
        {"Ctrl-Del", Named(Key::Del, kCtrl), {0, 147}},
        {"Alt-Del", Named(Key::Del, kAlt), {0, 163}},
        {"Shift-Alt-Up", Named(Key::Up, kShift | kAlt), {0, 152}},
        {"Ctrl-Esc has no extra code", Named(Key::Esc, kCtrl), {27}},
        // Ctrl and Alt together: the extra codes do not apply.
        {"Ctrl-Alt-Up", Named(Key::Up, kCtrlAlt), {0, 72}},
        {"Ctrl-Alt-Del", Named(Key::Del, kCtrlAlt), {0, 83}},
        {"Ctrl-Alt-Tab", Named(Key::Tab, kCtrlAlt), {9}},
        {"Ctrl-Alt-Esc", Named(Key::Esc, kCtrlAlt), {27}},
        {"Ctrl-Alt-F1 keeps Alt-F1", Named(Key::F1, kCtrlAlt), {0, 104}},
    });
}

TEST(TranslateKey, CharactersWithCtrlAndAlt) {
    // Ctrl turns a letter of either case into its place in the alphabet, so Z gives 26. Character
    // 0 and Ctrl-2 give 0, 3, because a lone 0 would read as the start of a two-number code. Alt
    // with control byte 1 counts as Alt-A, the same 30 as Ctrl-Alt-A. Where a modifier has no code
    // for the key, the character itself comes through, by its CP437 byte: e acute is 0x82 with or
    // without Alt.
    ExpectCodes({
        {"a", Char('a'), {'a'}},
        {"Z", Char('Z'), {'Z'}},
        {"Ctrl-A", Char('a', kCtrl), {1}},
        {"Ctrl-Shift-Z", Char('Z', kCtrl | kShift), {26}},
        {"control byte 1", Char(1), {1}},
        {"control byte 0", Char(0), {0, 3}},
        {"Ctrl-[", Char('[', kCtrl), {27}},
        {"Ctrl-]", Char(']', kCtrl), {29}},
        {"Ctrl-6", Char('6', kCtrl), {30}},
        {"Ctrl-2", Char('2', kCtrl), {0, 3}},
        {"Ctrl-1 has no code of its own", Char('1', kCtrl), {'1'}},
        {"Alt-Shift-X", Char('X', kAlt | kShift), {0, 45}},
        {"Alt-1", Char('1', kAlt), {0, 120}},
        {"Alt-0", Char('0', kAlt), {0, 129}},
        {"Alt-minus", Char('-', kAlt), {0, 130}},
        {"Alt-equals", Char('=', kAlt), {0, 131}},
        {"Alt-[", Char('[', kAlt), {0, 26}},
        {"Alt-]", Char(']', kAlt), {0, 27}},
        {"Alt-;", Char(';', kAlt), {0, 39}},
        {"Alt-'", Char('\'', kAlt), {0, 40}},
        {"Alt-`", Char('`', kAlt), {0, 41}},
        {"Alt-\\", Char('\\', kAlt), {0, 43}},
        {"Alt-,", Char(',', kAlt), {0, 51}},
        {"Alt-.", Char('.', kAlt), {0, 52}},
        {"Alt-/", Char('/', kAlt), {0, 53}},
        {"Alt with a key of no Alt code", Char('!', kAlt), {'!'}},
        {"Ctrl-Alt-A", Char('a', kCtrlAlt), {0, 30}},
        {"Alt with control byte 1", Char(1, kAlt), {0, 30}},
        {"Ctrl-Alt-[ has no extra code", Char('[', kCtrlAlt), {'['}},
        {"e acute", Char(0xE9), {0x82}},
        {"Alt-e acute", Char(0xE9, kAlt), {0x82}},
        {"light shade", Char(0x2591), {0xB0}},
        {"no-break space", Char(0xA0), {0xFF}},
        {"euro sign has no CP437 code", Char(0x20AC), {}},
        {"beyond Unicode", Char(0x110000), {}},
    });
}

// The numbers follow the keyboard's rows, not the alphabet: q to p run from 16 to 25, a to l from
// 30 to 38, z to m from 44 to 50. They can't be computed from the letter, hence the table.
TEST(TranslateKey, AltWithEachLetterGivesItsKeysScanCode) {
    const std::pair<char, int> letters[] = {
        {'a', 30}, {'b', 48}, {'c', 46}, {'d', 32}, {'e', 18}, {'f', 33}, {'g', 34}, {'h', 35}, {'i', 23},
        {'j', 36}, {'k', 37}, {'l', 38}, {'m', 50}, {'n', 49}, {'o', 24}, {'p', 25}, {'q', 16}, {'r', 19},
        {'s', 31}, {'t', 20}, {'u', 22}, {'v', 47}, {'w', 17}, {'x', 45}, {'y', 21}, {'z', 44},
    };
    for (const auto& [letter, scan] : letters) {
        const std::vector<int> codes = {0, scan};
        EXPECT_EQ(CodesOf(Char(static_cast<char32_t>(letter), kAlt)), codes) << "Alt-" << letter;
    }
}

// Every byte's glyph, typed, reads back as that byte.
TEST(TranslateKey, EveryCp437GlyphTypesItsByte) {
    // Byte 0 is left out because character 0 comes back as the pair 0, 3. The counter is an int,
    // as a uint8_t would wrap before reaching 256.
    for (int b = 1; b < 256; ++b) {
        // Braces make a list holding the one value b; parentheses would make b zeros.
        std::vector<int> expected = {b};
        EXPECT_EQ(CodesOf(Char(Cp437ToUnicode(static_cast<uint8_t>(b)))), expected) << "byte " << b;
    }
}

// A code point may be listed under two bytes, and the byte that has it as its primary wins.
// Several code points may also share a byte, as 0x0394 and 0x2302 share 0x7F.
TEST(Cp437, ReverseLookupPrefersPrimariesAndKnowsAlternates) {
    struct Case {
        char32_t cp;
        // An int, so that -1 can mean no byte while 0 remains a real answer, the one for U+0000.
        // U+0001 is -1 here although typing it gives 1, so control characters don't depend on this
        // lookup.
        int byte;
    } cases[] = {
        {0x2219, 0xF9},  // primary of 0xF9, alternate of 0x07
        {0x25CF, 0x07}, {0x03B2, 0xE1}, {0x2126, 0xEA}, {0x0394, 0x7F}, {0x2302, 0x7F},
        {0x0000, 0x00}, {0x0001, -1},   {0x007F, -1},   {0x20AC, -1},
    };
    // The cast gives the stream a plain number to print in hex; C++20 deletes output of a char32_t
    // to a char stream.
    for (const Case& c : cases)
        EXPECT_EQ(UnicodeToCp437(c.cp), c.byte) << std::hex << "U+" << static_cast<uint32_t>(c.cp);
    EXPECT_EQ(Cp437Alternates(0x10).size(), 2u);
    // A byte without alternates gives an empty result, not its primary code point.
    EXPECT_TRUE(Cp437Alternates(0x41).empty());
}

}  // namespace
