#include "console/host/vt/TerminalModes.h"

#include <algorithm>
#include <vector>

#include "console/host/vt/TerminalPalette.h"

namespace {

constexpr const char* kAltScreenOn = "\x1b[?1049h";
constexpr const char* kAltScreenOff = "\x1b[?1049l";
// Drag reports (1002) for terminals without all-motion reports (1003).
constexpr const char* kMouseOn = "\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l";
// The flag stack is per screen: push after entering the alternate screen.
constexpr const char* kKittyPush = "\x1b[>1u";
constexpr const char* kKittyPop = "\x1b[<u";
constexpr const char* kModifyOtherKeysOn = "\x1b[>4;2m";
constexpr const char* kModifyOtherKeysOff = "\x1b[>4m";
// xterm sends Alt-x as ESC x instead of an 8-bit character.
constexpr const char* kMetaSendsEscapeOn = "\x1b[?1036h";

// xterm keeps a private mode's earlier value for us (XTSAVE / XTRESTORE);
// terminals without them ignore both and are left with the modes off.
// The list is the modes we change, restored in reverse.
std::string SavedModes(const ModeSet& modes, bool reverse) {
    std::vector<const char*> list = {"25"};
    if (modes.mouse) list.insert(list.end(), {"1002", "1003", "1006"});
    if (modes.metaSendsEscape) list.push_back("1036");
    if (reverse) std::reverse(list.begin(), list.end());
    std::string out = "\x1b[?";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? ";" : "") + std::string(list[i]);
    return out + (reverse ? 'r' : 's');
}

}  // namespace

std::string ScreenOn(const ModeSet& modes) {
    // The Linux console keeps no such values: it gets plain switch-offs.
    std::string out = modes.linuxConsole ? "" : SavedModes(modes, false);
    return out + kAltScreenOn;
}

std::string InputModesOn(const ModeSet& modes) {
    std::string out;
    if (modes.kittyKeyboard) {
        out += kKittyPush;
    } else if (modes.modifyOtherKeys) {
        out += kModifyOtherKeysOn;
    }
    if (modes.mouse) out += kMouseOn;
    if (modes.metaSendsEscape) out += kMetaSendsEscapeOn;
    return out;
}

std::string ModesOn(const ModeSet& modes) { return ScreenOn(modes) + InputModesOn(modes); }

std::string ModesOff(const ModeSet& modes) {
    // The slots go back while our screen is still shown, so the shell's
    // screen never appears in our colours.
    std::string out = "\x1b[0m" + PaletteRestoreBytes(modes.palette, modes.answeredSlots);
    // The Linux console takes DECSCUSR's final byte as text; it has its own reset.
    out += modes.linuxConsole ? "\x1b[?0c" : "\x1b[0 q";
    out += "\x1b[?25h";
    if (modes.mouse) out += kMouseOff;
    if (!modes.linuxConsole) out += SavedModes(modes, true);
    if (modes.kittyKeyboard) {
        out += kKittyPop;
    } else if (modes.modifyOtherKeys) {
        out += kModifyOtherKeysOff;
    }
    // Where no alternate screen is given back (the Linux console, GNU screen
    // with altscreen off) the last frame would stay behind; elsewhere only
    // the alternate screen is cleared.
    out += "\x1b[H\x1b[2J";
    return out + kAltScreenOff;
}
