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
    bool repeatCharacter;
};

constexpr Family kFamilies[] = {
    // TERM=xterm* promises REP (its terminfo has rep), so terminals that
    // claim to be xterm get the same bytes a terminfo program sends them.
    {"xterm", true, true, true, true},
    {"tmux", true, true, true, true},
    {"screen", true, false, false, false},
    {"linux", false, false, true, false},  // no mouse reports without a mouse service
    {"rxvt", true, false, true, false},
    {"kitty", true, false, true, true},
    {"foot", true, false, true, true},
    {"alacritty", true, false, true, false},
    {"wezterm", true, false, true, false},
    {"vte", true, false, true, false},
    {"gnome", true, false, true, false},
    {"konsole", true, false, true, false},
    {"putty", true, false, true, false},
    {"st-", true, false, true, false},
    {"mlterm", true, false, false, false},
    {"contour", true, false, true, false},
    {"ghostty", true, false, true, false},
    {"iterm", true, false, true, false},
};

const Family* FamilyOf(std::string_view term) {
    static constexpr Family kSt{"st", true, false, true, false};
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

}  // namespace

TerminalTraits TraitsOf(std::string_view term, std::string_view colorterm, const TerminfoFacts& terminfo) {
    TerminalTraits t;
    if (term.empty() || term == "dumb") return t;
    // An entry without "colors" (vt100) is taken by its name, as before.
    t.colour = !colorterm.empty() || terminfo.colours < 0 || terminfo.colours >= 8;
    if (!t.colour) return t;
    const Family* family = FamilyOf(term);
    t.linuxConsole = family && family->prefix == "linux";
    t.depth = DepthOf(term, colorterm, terminfo);
    if (t.depth == ColourDepth::Ansi16) {
        t.palette = t.linuxConsole ? PaletteControl::LinuxConsole : PaletteControl::Osc4;
    }
    // The Linux console's entry names a mouse key, but it reports only
    // through a mouse service and only in the old X10 form.
    bool mouse = !t.linuxConsole && terminfo.xtermMouse.value_or(family && family->mouse);
    t.mouseButtons = mouse ? 3 : 0;
    if (family) {
        t.modifyOtherKeys = family->modifyOtherKeys;
        t.eraseCharacters = family->eraseCharacters;
        t.repeatCharacter = family->repeatCharacter;
    }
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
