#include "console/host/vt/TerminalTraits.h"

namespace {

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A family of terminals by the start of its TERM. tmux and screen pass the
// mouse on; GNU screen erases to the default background unless told
// otherwise (defbce), so its blanks are written out.
struct Family {
    std::string_view prefix;
    bool mouse;
    bool modifyOtherKeys;
    bool eraseCharacters;
};

constexpr Family kFamilies[] = {
    {"xterm", true, true, true},      {"tmux", true, true, true},     {"screen", true, false, false},
    {"linux", false, false, true},  // no mouse reports without a mouse service
    {"rxvt", true, false, true},      {"kitty", true, false, true},   {"foot", true, false, true},
    {"alacritty", true, false, true}, {"wezterm", true, false, true}, {"vte", true, false, true},
    {"gnome", true, false, true},     {"konsole", true, false, true}, {"putty", true, false, true},
    {"st-", true, false, true},       {"mlterm", true, false, false}, {"contour", true, false, true},
    {"ghostty", true, false, true},   {"iterm", true, false, true},
};

const Family* FamilyOf(std::string_view term) {
    static constexpr Family kSt{"st", true, false, true};
    if (term == "st") return &kSt;
    for (const Family& family : kFamilies) {
        if (term.substr(0, family.prefix.size()) == family.prefix) return &family;
    }
    return nullptr;
}

ColourDepth DepthOf(std::string_view term, std::string_view colorterm, const TerminfoFacts& terminfo) {
    // COLORTERM is set by the terminal itself; an entry may be older than it.
    if (colorterm == "truecolor" || colorterm == "24bit" || terminfo.directColour) return ColourDepth::TrueColour;
    if (terminfo.colours >= 256) return ColourDepth::Xterm256;
    if (terminfo.colours >= 0) return ColourDepth::Ansi16;
    if (Has(term, "direct")) return ColourDepth::TrueColour;
    if (Has(term, "256col")) return ColourDepth::Xterm256;
    return ColourDepth::Ansi16;
}

// TERM of a terminal that shows the PC's character set (their terminfo
// entries draw lines with CP437 bytes).
bool Cp437Terminal(std::string_view term) {
    for (std::string_view prefix : {"syncterm", "pcansi", "ansi.sys", "ansi-bbs"}) {
        if (term.starts_with(prefix)) return true;
    }
    return term == "ansi";
}

bool IsUtf8(std::string_view codeset) {
    std::string lower;
    for (char c : codeset) {
        if (c != '-' && c != '_') lower += static_cast<char>(c | 0x20);
    }
    return lower == "utf8";
}

void ChooseCharset(TerminalTraits& t, const TerminalPlace& place) {
    const std::string_view asked = place.charsetAsked;
    if (asked == "cp437" || (asked.empty() && Cp437Terminal(place.term))) {
        t.charset = GlyphCharset::Cp437;
    } else if (asked == "ascii") {
        t.charset = GlyphCharset::Codeset;
        t.codeset = "ASCII";
    } else if (asked.empty() && !place.localeCodeset.empty() && !IsUtf8(place.localeCodeset)) {
        t.charset = GlyphCharset::Codeset;
        t.codeset = std::string(place.localeCodeset);
    }
}

}  // namespace

std::optional<std::string> CodesetNamedBy(std::string_view localeName) {
    if (localeName.empty() || localeName == "C" || localeName == "POSIX") return "ANSI_X3.4-1968";
    const size_t dot = localeName.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view codeset = localeName.substr(dot + 1, localeName.find('@', dot) - dot - 1);
    if (IsUtf8(codeset)) return "UTF-8";
    return std::nullopt;
}

TerminalTraits TraitsOf(const TerminalPlace& place, const TerminfoFacts& terminfo) {
    const std::string_view term = place.term, colorterm = place.colorterm;
    TerminalTraits t;
    if (term.empty() || term == "dumb") return t;
    ChooseCharset(t, place);
    // An entry without "colors" (vt100) is taken by its name, as before.
    t.colour = !colorterm.empty() || terminfo.colours < 0 || terminfo.colours >= 8;
    if (!t.colour) return t;
    const Family* family = FamilyOf(term);
    t.linuxConsole = family && family->prefix == "linux";
    t.depth = DepthOf(term, colorterm, terminfo);
    // tmux shows 256 colours as the nearest of its own, but takes OSC 4 for
    // its 16 slots and shows those exactly, whatever TERM says inside it.
    if (place.insideTmux && t.depth == ColourDepth::Xterm256) t.depth = ColourDepth::Ansi16;
    if (t.depth == ColourDepth::Ansi16) {
        t.palette = t.linuxConsole ? PaletteControl::LinuxConsole : PaletteControl::Osc4;
    }
    // The Linux console's entry names a mouse key, but it reports only
    // through a mouse service and only in the old X10 form.
    bool mouse = !t.linuxConsole && terminfo.xtermMouse.value_or(family && family->mouse);
    // GNU screen holds a lone Esc back while mouse reporting is on, until
    // the next key, which it swallows.
    if (place.insideScreen && !place.mouseAsked) mouse = false;
    t.mouseButtons = mouse ? 3 : 0;
    if (family) {
        t.modifyOtherKeys = family->modifyOtherKeys;
        t.eraseCharacters = family->eraseCharacters;
    }
    t.repeatCharacter = terminfo.repeat && !t.linuxConsole;
    t.repeatAnyGlyph = t.repeatCharacter && t.charset == GlyphCharset::Utf8;
    // Behind tmux or screen the mode would reach the multiplexer, not xterm.
    t.metaSendsEscape = family && family->prefix == "xterm" && !place.insideTmux && !place.insideScreen;
    // The Linux console would take the queries' final bytes for its own
    // cursor commands,
    t.askKittyKeyboard = !t.linuxConsole;
    // and would print the rest of an OSC it does not know.
    t.askPaletteSlots = !t.linuxConsole && (t.palette == PaletteControl::Osc4 || t.depth == ColourDepth::Xterm256);
    return t;
}

TerminalTraits WithSlotsAnswered(TerminalTraits traits) {
    if (traits.askPaletteSlots) {
        traits.depth = ColourDepth::Ansi16;
        traits.palette = PaletteControl::Osc4;
    }
    return traits;
}
