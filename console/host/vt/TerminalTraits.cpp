#include "console/host/vt/TerminalTraits.h"

namespace {

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Families that report the mouse in xterm's way; tmux and screen pass it on.
bool ReportsMouse(std::string_view term) {
    for (std::string_view family : {"xterm", "tmux", "screen", "rxvt", "kitty", "alacritty", "foot",
                                    "wezterm", "vte", "gnome", "konsole", "putty", "st-", "mlterm",
                                    "contour", "ghostty", "iterm"}) {
        if (StartsWith(term, family)) return true;
    }
    return term == "st";
}

}  // namespace

TerminalTraits TraitsOf(std::string_view term, std::string_view colorterm) {
    TerminalTraits t;
    if (term.empty() || term == "dumb") return t;
    t.colour = true;
    t.linuxConsole = StartsWith(term, "linux");
    if (colorterm == "truecolor" || colorterm == "24bit" || Has(term, "direct")) {
        t.depth = ColourDepth::TrueColour;
    } else if (Has(term, "256col")) {
        t.depth = ColourDepth::Xterm256;
    }
    // The Linux console has no mouse reporting without a mouse service, and it
    // would take the queries' final bytes for its own cursor commands.
    if (!t.linuxConsole) {
        t.mouseButtons = ReportsMouse(term) ? 3 : 0;
        t.askKittyKeyboard = true;
        t.modifyOtherKeys = StartsWith(term, "xterm") || StartsWith(term, "tmux");
    }
    return t;
}
