#include "console/host/vt/TerminalModes.h"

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
// xterm keeps a private mode's earlier value for us (XTSAVE / XTRESTORE);
// terminals without them ignore both and are left with the modes off.
constexpr const char* kSaveModes = "\x1b[?25s";
constexpr const char* kSaveModesWithMouse = "\x1b[?25;1002;1003;1006s";
constexpr const char* kRestoreModes = "\x1b[?25r";
constexpr const char* kRestoreModesWithMouse = "\x1b[?1006;1003;1002;25r";

}  // namespace

std::string ModesOn(const ModeSet& modes) {
    std::string out;
    // The Linux console keeps no such values: it gets plain switch-offs.
    if (!modes.linuxConsole) out += modes.mouse ? kSaveModesWithMouse : kSaveModes;
    out += kAltScreenOn;
    if (modes.kittyKeyboard) {
        out += kKittyPush;
    } else if (modes.modifyOtherKeys) {
        out += kModifyOtherKeysOn;
    }
    if (modes.mouse) out += kMouseOn;
    return out;
}

std::string ModesOff(const ModeSet& modes) {
    // The slots go back while our screen is still shown, so the shell's
    // screen never appears in our colours.
    std::string out = "\x1b[0m" + PaletteRestoreBytes(modes.palette, modes.answeredSlots);
    // The Linux console takes DECSCUSR's final byte as text; it has its own reset.
    out += modes.linuxConsole ? "\x1b[?0c" : "\x1b[0 q";
    out += "\x1b[?25h";
    if (modes.mouse) out += kMouseOff;
    if (!modes.linuxConsole) out += modes.mouse ? kRestoreModesWithMouse : kRestoreModes;
    if (modes.kittyKeyboard) {
        out += kKittyPop;
    } else if (modes.modifyOtherKeys) {
        out += kModifyOtherKeysOff;
    }
    out += kAltScreenOff;
    // Without an alternate screen the last frame would stay behind.
    if (modes.linuxConsole) out += "\x1b[2J\x1b[H";
    return out;
}
