#pragma once
// What a terminal can do: COLORTERM first, then what its terminfo entry
// says, then what its name in TERM suggests for whatever the entry leaves
// open. This is the one place that knows terminals; everything else asks the traits.
#include <optional>
#include <string>
#include <string_view>

enum class ColourDepth { Ansi16, Xterm256, TrueColour };

// The character set the PC's glyphs go out in.
enum class GlyphCharset {
    Utf8,
    Cp437,    // the PC's own bytes, as BBS terminals (SyncTERM and others) take them
    Codeset,  // the locale's other character set (Latin-1, ASCII), through iconv
};

// How the terminal's own 16 colour slots are set, if at all.
enum class PaletteControl {
    None,
    Osc4,          // OSC 4 sets a slot, OSC 104 gives them all back
    LinuxConsole,  // ESC ] P n rrggbb sets a slot, ESC ] R gives them back
};

// The few things read from the terminal's terminfo entry; an entry that is
// missing says nothing.
struct TerminfoFacts {
    int colours = -1;           // "colors"; -1 when not given
    bool directColour = false;  // "RGB" or "Tc", or colours enough for 24 bits
    // "kmous" given: is it xterm's report? Not given: the name decides.
    std::optional<bool> xtermMouse = std::nullopt;
    bool repeat = false;  // "rep"
};

// What the environment says about where the program runs, besides TERM.
struct TerminalPlace {
    std::string_view term = {};
    std::string_view colorterm = {};
    bool insideTmux = false;              // TMUX set
    bool insideScreen = false;            // STY set: GNU screen
    bool mouseAsked = false;              // the sysop wants the mouse even where it costs keys
    std::string_view charsetAsked = {};   // VEX_CHARSET: "utf-8", "cp437" or "ascii"
    std::string_view localeCodeset = {};  // the locale's character set, as nl_langinfo names it
};

// The character set a locale's name tells by itself (the one of LC_ALL,
// LC_CTYPE or LANG that is set): UTF-8 for "en_US.UTF-8" or "C.utf8", ASCII
// for "C", "POSIX" or none, as nl_langinfo names them; nothing when only the
// locale's own data can tell ("de_DE", "de_DE.ISO-8859-15").
std::optional<std::string> CodesetNamedBy(std::string_view localeName);

struct TerminalTraits {
    bool colour = false;  // a terminal that shows colour
    ColourDepth depth = ColourDepth::Ansi16;
    int mouseButtons = 0;           // 3 when it reports a mouse, else 0
    bool linuxConsole = false;      // its own cursor-shape sequence, no queries
    bool askKittyKeyboard = false;  // worth sending the kitty keyboard query
    bool modifyOtherKeys = false;   // accepts xterm's modifyOtherKeys
    bool eraseCharacters = false;   // ECH, erasing to the current background
    // REP repeats the glyph just written: terminfo says so and the start-up
    // probe has not shown otherwise (terminals claim xterm without it).
    bool repeatCharacter = false;
    // ... a glyph beyond ASCII too (tmux repeats none); probed in UTF-8 only.
    bool repeatAnyGlyph = false;
    bool metaSendsEscape = false;  // xterm itself: ask it to send Alt as ESC
    GlyphCharset charset = GlyphCharset::Utf8;
    std::string codeset = {};  // with GlyphCharset::Codeset, for iconv
    // Set where the terminal shows only its 16 slots, so the palette's text
    // colours are programmed into them.
    PaletteControl palette = PaletteControl::None;
    // Worth asking the slots' colours (OSC 4 queries): a terminal that
    // answers gets them back at the end, and with 256 colours takes its slots.
    bool askPaletteSlots = false;
};

TerminalTraits TraitsOf(const TerminalPlace& place, const TerminfoFacts& terminfo);
// A terminal that answered the slot queries takes OSC 4: with 256 colours it
// is shown in its 16 slots instead, programmed exactly.
TerminalTraits WithSlotsAnswered(TerminalTraits traits);
