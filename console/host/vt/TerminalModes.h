#pragma once
// The terminal modes screen mode switches on, and their switches off, kept
// side by side so each one on has its one off.
#include <optional>
#include <string>

#include "console/host/vt/SlotColour.h"
#include "console/host/vt/TerminalTraits.h"

struct ModeSet {
    bool mouse = false;                                       // SGR reports of buttons and motion
    bool kittyKeyboard = false;                               // kitty keyboard protocol, flag 1
    bool modifyOtherKeys = false;                             // xterm modifyOtherKeys level 2
    bool metaSendsEscape = false;                             // xterm sends Alt as an ESC prefix
    bool linuxConsole = false;                                // no alternate screen; own cursor reset
    PaletteControl palette = PaletteControl::None;            // the frames program the colour slots
    std::optional<SlotColours> answeredSlots = std::nullopt;  // the slots' colours before we started
};

// The saves of what is changed, and the alternate screen; then the modes
// of keys and mouse. The start-up queries go in between, on our own screen.
std::string ScreenOn(const ModeSet& modes);
std::string InputModesOn(const ModeSet& modes);
std::string ModesOn(const ModeSet& modes);
// Every mode off in reverse order, default colours and the terminal's own
// colour slots, cursor shown, then the terminal's own earlier mouse and
// cursor settings back, primary screen.
std::string ModesOff(const ModeSet& modes);
