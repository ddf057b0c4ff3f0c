#include "console/host/terminal/Terminfo.h"

#include <string_view>
#include <term.h>

namespace {

// tigetstr's answer for a name that is not a string capability.
// NOLINTNEXTLINE(performance-no-int-to-ptr): the marker is curses' own.
const char* const kNotAString = reinterpret_cast<const char*>(-1);

bool Flag(const char* name) { return tigetflag(name) > 0; }

int Number(const char* name) { return tigetnum(name); }

const char* String(const char* name) {
    const char* value = tigetstr(name);
    return value == kNotAString ? nullptr : value;
}

}  // namespace

TerminfoFacts ReadTerminfo(const std::string& term) {
    TerminfoFacts facts;
    if (term.empty()) return facts;
    int error = 0;
    // No descriptor: the entry alone is wanted, not the terminal's settings.
    setupterm(term.c_str(), -1, &error);
    if (error != 1) return facts;  // 1: found; 0: no entry; -1: no database
    int count = Number("colors");
    facts.colours = count >= 0 ? count : -1;
    // ncurses writes RGB as a flag, a number or a string; tmux's Tc is a flag.
    facts.directColour =
        Flag("RGB") || Number("RGB") > 0 || String("RGB") != nullptr || Flag("Tc") || count >= (1 << 24);
    facts.repeat = String("rep") != nullptr;
    if (const char* mouse = String("kmous")) {
        // X10 / normal reports start ESC [ M, SGR reports ESC [ <.
        std::string_view key(mouse);
        facts.xtermMouse = key == "\x1b[M" || key == "\x1b[<";
    }
    del_curterm(cur_term);
    return facts;
}
