#include <string_view>

#include "console/core/Keyboard.h"
#include "text/Cp437.h"

namespace {

constexpr PcCode None{};
constexpr PcCode Ch(uint8_t ch) { return {ch, 0, true}; }
constexpr PcCode Ext(uint8_t scan) { return {0, scan, true}; }

// A named key and its codes. The plain, Shift, Ctrl and Alt columns are the
// enhanced keyboard's own codes; the two extra columns are the key reader's
// additional Ctrl and Alt codes, which give way when Ctrl and Alt are held
// together. An empty column falls back to the plain code.
struct KeyRow {
    Key key;
    PcCode plain, shift, ctrl, alt, extraCtrl, extraAlt;
};

constexpr KeyRow kKeys[] = {
    //  key               plain      shift     ctrl       alt        extra Ctrl extra Alt
    {Key::Esc, Ch(27), None, None, None, None, Ext(1)},
    {Key::Enter, Ch(13), None, Ch(10), None, None, Ext(28)},
    {Key::Backspace, Ch(8), None, Ch(127), None, None, Ext(14)},
    {Key::Tab, Ch(9), Ext(15), None, None, Ext(148), Ext(165)},
    {Key::Up, Ext(72), None, None, None, Ext(141), Ext(152)},
    {Key::Down, Ext(80), None, None, None, Ext(145), Ext(160)},
    {Key::Left, Ext(75), None, Ext(115), None, None, Ext(155)},
    {Key::Right, Ext(77), None, Ext(116), None, None, Ext(157)},
    {Key::Home, Ext(71), None, Ext(119), None, None, Ext(151)},
    {Key::End, Ext(79), None, Ext(117), None, None, Ext(159)},
    {Key::PgUp, Ext(73), None, Ext(132), None, None, Ext(153)},
    {Key::PgDn, Ext(81), None, Ext(118), None, None, Ext(161)},
    {Key::Ins, Ext(82), None, None, None, Ext(146), Ext(162)},
    {Key::Del, Ext(83), None, None, None, Ext(147), Ext(163)},
    {Key::F1, Ext(59), Ext(84), Ext(94), Ext(104), None, None},
    {Key::F2, Ext(60), Ext(85), Ext(95), Ext(105), None, None},
    {Key::F3, Ext(61), Ext(86), Ext(96), Ext(106), None, None},
    {Key::F4, Ext(62), Ext(87), Ext(97), Ext(107), None, None},
    {Key::F5, Ext(63), Ext(88), Ext(98), Ext(108), None, None},
    {Key::F6, Ext(64), Ext(89), Ext(99), Ext(109), None, None},
    {Key::F7, Ext(65), Ext(90), Ext(100), Ext(110), None, None},
    {Key::F8, Ext(66), Ext(91), Ext(101), Ext(111), None, None},
    {Key::F9, Ext(67), Ext(92), Ext(102), Ext(112), None, None},
    {Key::F10, Ext(68), Ext(93), Ext(103), Ext(113), None, None},
    {Key::F11, Ext(133), Ext(135), Ext(137), Ext(139), None, None},
    {Key::F12, Ext(134), Ext(136), Ext(138), Ext(140), None, None},
    // Keypad 5 reaches us only as a cursor key (numeric, it is a '5').
    {Key::Keypad5, Ext(76), None, None, None, Ext(143), Ext(156)},
    {Key::KeypadStar, Ch('*'), None, Ext(150), None, None, Ext(55)},
    {Key::KeypadMinus, Ch('-'), None, None, None, Ext(142), Ext(74)},
    {Key::KeypadPlus, Ch('+'), None, None, None, Ext(144), Ext(78)},
};

// Runs of keys whose Alt codes follow one another, named by the characters
// they type without Shift. Letters match in either case.
struct AltRun {
    std::string_view chars;
    uint8_t firstScan;
    bool extra;
};

constexpr AltRun kAltRuns[] = {
    {"qwertyuiop", 16, false},
    {"asdfghjkl", 30, false},
    {"zxcvbnm", 44, false},
    {"1234567890", 120, false},
    {"-=", 130, false},
    {"[]", 26, true},
    {";'`", 39, true},
    {"\\", 43, true},
    {",./", 51, true},
    // Only the keypad types these two without Shift.
    {"*", 55, true},
    {"+", 78, true},
};

struct CtrlChar {
    char ch;
    PcCode code;
};

// Ctrl with a character other than a letter; letters give 1 to 26.
constexpr CtrlChar kCtrlChars[] = {
    {'@', Ext(3)}, {'2', Ext(3)}, {'[', Ch(27)}, {'\\', Ch(28)}, {']', Ch(29)},
    {'^', Ch(30)}, {'6', Ch(30)}, {'_', Ch(31)}, {'-', Ch(31)},
};

PcCode First(PcCode a, PcCode b, PcCode c = None) {
    if (a.valid) return a;
    return b.valid ? b : c;
}

char32_t Lower(char32_t cp) { return cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp; }

const AltRun* FindAltRun(char32_t cp, size_t& index) {
    cp = Lower(cp);
    if (cp >= 0x80) return nullptr;
    for (const AltRun& run : kAltRuns) {
        index = run.chars.find(static_cast<char>(cp));
        if (index != std::string_view::npos) return &run;
    }
    return nullptr;
}

PcCode CtrlCode(char32_t cp) {
    char32_t lower = Lower(cp);
    if (lower >= 'a' && lower <= 'z') return Ch(static_cast<uint8_t>(lower - 'a' + 1));
    for (const CtrlChar& c : kCtrlChars) {
        if (static_cast<char32_t>(c.ch) == cp) return c.code;
    }
    return None;
}

PcCode PlainCode(char32_t cp) {
    if (cp < 0x80) return Ch(static_cast<uint8_t>(cp));
    int b = UnicodeToCp437(cp);
    return b > 0 ? Ch(static_cast<uint8_t>(b)) : None;
}

PcCode TranslateChar(char32_t cp, uint8_t mods) {
    // A control byte is its Ctrl key: 1 is Ctrl-A, 0 is Ctrl-@, 27 Ctrl-[.
    if (cp < 0x20) {
        cp = Lower(cp + 0x40);
        mods |= kCtrl;
    }
    bool ctrl = mods & kCtrl;
    bool alt = mods & kAlt;
    if (alt) {
        size_t index = 0;
        const AltRun* run = FindAltRun(cp, index);
        if (run && !(ctrl && run->extra)) return Ext(static_cast<uint8_t>(run->firstScan + index));
    } else if (ctrl) {
        PcCode code = CtrlCode(cp);
        if (code.valid) return code;
    }
    return PlainCode(cp);
}

PcCode TranslateNamed(const KeyRow& row, uint8_t mods) {
    bool ctrl = mods & kCtrl;
    bool alt = mods & kAlt;
    if (ctrl && alt) return First(row.alt, row.plain);
    if (alt) return First(row.extraAlt, row.alt, row.plain);
    if (ctrl) return First(row.extraCtrl, row.ctrl, row.plain);
    if (mods & kShift) return First(row.shift, row.plain);
    return row.plain;
}

}  // namespace

PcCode TranslateKey(const KeyEvent& event) {
    if (event.key == Key::Char) return TranslateChar(event.codepoint, event.mods);
    for (const KeyRow& row : kKeys) {
        if (row.key == event.key) return TranslateNamed(row, event.mods);
    }
    return {};
}
