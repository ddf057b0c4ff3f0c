#pragma once
// What a terminal can do, judged from TERM and COLORTERM alone. This is the
// one place that knows terminals; everything else asks the traits.
#include <string_view>

enum class ColourDepth { Ansi16, Xterm256, TrueColour };

struct TerminalTraits {
    bool colour = false;           // TERM names a terminal that shows colour
    ColourDepth depth = ColourDepth::Ansi16;
    int mouseButtons = 0;          // 3 when it reports a mouse, else 0
    bool linuxConsole = false;     // its own cursor-shape sequence, no queries
    bool askKittyKeyboard = false; // worth sending the kitty keyboard query
    bool modifyOtherKeys = false;  // accepts xterm's modifyOtherKeys
    bool eraseCharacters = false;  // ECH, erasing to the current background
    bool repeatCharacter = false;  // REP repeats the glyph just written
};

TerminalTraits TraitsOf(std::string_view term, std::string_view colorterm);
