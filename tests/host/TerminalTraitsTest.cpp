#include "console/host/vt/TerminalTraits.h"

#include <gtest/gtest.h>

namespace {

// What terminfo entries say, as ReadTerminfo gives it.
const TerminfoFacts kNoEntry{};
const TerminfoFacts kEightWithMouse{.colours = 8, .xtermMouse = true};
const TerminfoFacts k256WithMouse{.colours = 256, .xtermMouse = true};
const TerminfoFacts kDirect{.colours = 256, .directColour = true};
const TerminfoFacts kOtherMouse{.colours = 8, .xtermMouse = false};
const TerminfoFacts kNoColoursSaid{};  // vt100: an entry without "colors"
const TerminfoFacts kTwoColours{.colours = 2};

struct TraitsCase {
    const char* term;
    const char* colorterm;
    const TerminfoFacts& terminfo;
    bool colour;
    ColourDepth depth;
    int mouseButtons;
    bool kittyQuery;
    bool modifyOtherKeys;
    bool erase;
    bool repeat;
    PaletteControl palette;
};

TEST(TerminalTraitsTest, ColortermThenTerminfoThenTheNameDecide) {
    using enum ColourDepth;
    using enum PaletteControl;
    const TraitsCase cases[] = {
        {"xterm-256color", "", k256WithMouse, true, Xterm256, 3, true, true, true, true, None},
        {"xterm-256color", "truecolor", k256WithMouse, true, TrueColour, 3, true, true, true, true, None},
        {"xterm", "24bit", kEightWithMouse, true, TrueColour, 3, true, true, true, true, None},
        {"xterm", "", kEightWithMouse, true, Ansi16, 3, true, true, true, true, Osc4},
        {"xterm", "yes", kEightWithMouse, true, Ansi16, 3, true, true, true, true, Osc4},
        // terminfo over the name, both ways
        {"xterm-256color", "", kEightWithMouse, true, Ansi16, 3, true, true, true, true, Osc4},
        {"foot", "", kDirect, true, TrueColour, 3, true, false, true, true, None},
        {"xterm", "", kOtherMouse, true, Ansi16, 0, true, true, true, true, Osc4},
        {"mystery", "", k256WithMouse, true, Xterm256, 3, true, false, false, false, None},
        {"mystery", "", kTwoColours, false, Ansi16, 0, false, false, false, false, None},
        {"mystery", "truecolor", kTwoColours, true, TrueColour, 0, true, false, false, false, None},
        // without an entry, or where it is silent, the name
        {"xterm-256color", "", kNoEntry, true, Xterm256, 3, true, true, true, true, None},
        {"xterm-direct", "", kNoEntry, true, TrueColour, 3, true, true, true, true, None},
        {"tmux-256color", "", kNoEntry, true, Xterm256, 3, true, true, true, true, None},
        {"rxvt-unicode-256color", "", kNoEntry, true, Xterm256, 3, true, false, true, false, None},
        {"screen", "", kNoEntry, true, Ansi16, 3, true, false, false, false, Osc4},
        {"vt100", "", kNoColoursSaid, true, Ansi16, 0, true, false, false, false, Osc4},
        // the Linux console's entry names a mouse key it only has through a service
        {"linux", "", kEightWithMouse, true, Ansi16, 0, false, false, true, false, LinuxConsole},
        {"linux", "", kNoEntry, true, Ansi16, 0, false, false, true, false, LinuxConsole},
        {"dumb", "truecolor", kNoEntry, false, Ansi16, 0, false, false, false, false, None},
        {"", "", kNoEntry, false, Ansi16, 0, false, false, false, false, None},
    };
    for (const TraitsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "TERM=" << c.term << " COLORTERM=" << c.colorterm << " colors "
                                        << c.terminfo.colours << " direct " << c.terminfo.directColour
                                        << " mouse " << c.terminfo.xtermMouse.value_or(-1));
        TerminalTraits t = TraitsOf(c.term, c.colorterm, c.terminfo);
        EXPECT_EQ(t.colour, c.colour);
        EXPECT_EQ(t.depth, c.depth);
        EXPECT_EQ(t.mouseButtons, c.mouseButtons);
        EXPECT_EQ(t.askKittyKeyboard, c.kittyQuery);
        EXPECT_EQ(t.modifyOtherKeys, c.modifyOtherKeys);
        EXPECT_EQ(t.eraseCharacters, c.erase);
        EXPECT_EQ(t.repeatCharacter, c.repeat);
        EXPECT_EQ(t.palette, c.palette);
    }
}

}  // namespace
