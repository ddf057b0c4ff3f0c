#pragma once
// The terminal modes screen mode switches on, and their switches off, kept
// side by side so each one on has its one off.
#include <string>

struct ModeSet {
    bool mouse = false;            // SGR reports of buttons and motion
    bool kittyKeyboard = false;    // kitty keyboard protocol, flag 1
    bool modifyOtherKeys = false;  // xterm modifyOtherKeys level 2
    bool linuxConsole = false;     // no alternate screen; own cursor reset
};

std::string ModesOn(const ModeSet& modes);
// Every mode off in reverse order, default colours, cursor shown, then the
// terminal's own earlier mouse and cursor settings back, primary screen.
std::string ModesOff(const ModeSet& modes);
