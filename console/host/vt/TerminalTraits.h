#pragma once
// What a terminal can do, judged from TERM and COLORTERM alone.
#include <string_view>

enum class ColourDepth { Ansi16, Xterm256, TrueColour };

struct TerminalTraits {
    bool colour = false;           // TERM names a terminal that shows colour
    ColourDepth depth = ColourDepth::Ansi16;
    int mouseButtons = 0;          // 3 when it reports a mouse, else 0
    bool linuxConsole = false;     // its own cursor-shape sequence, no queries
    bool askKittyKeyboard = false; // worth sending the kitty keyboard query
    bool modifyOtherKeys = false;  // accepts xterm's modifyOtherKeys
};

TerminalTraits TraitsOf(std::string_view term, std::string_view colorterm);
