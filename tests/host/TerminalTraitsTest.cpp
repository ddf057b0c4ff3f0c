#include "console/host/vt/TerminalTraits.h"

#include <gtest/gtest.h>

namespace {

struct TraitsCase {
    const char* term;
    const char* colorterm;
    bool colour;
    ColourDepth depth;
    int mouseButtons;
    bool kittyQuery;
    bool modifyOtherKeys;
    bool erase;
    bool repeat;
};

TEST(TerminalTraitsTest, TermAndColortermDecideWhatIsUsed) {
    const TraitsCase cases[] = {
        {"xterm-256color", "", true, ColourDepth::Xterm256, 3, true, true, true, true},
        {"xterm-256color", "truecolor", true, ColourDepth::TrueColour, 3, true, true, true, true},
        {"xterm", "24bit", true, ColourDepth::TrueColour, 3, true, true, true, true},
        {"xterm", "", true, ColourDepth::Ansi16, 3, true, true, true, true},
        {"tmux-256color", "", true, ColourDepth::Xterm256, 3, true, true, true, true},
        {"screen", "", true, ColourDepth::Ansi16, 3, true, false, false, false},
        {"rxvt-unicode-256color", "", true, ColourDepth::Xterm256, 3, true, false, true, false},
        {"linux", "", true, ColourDepth::Ansi16, 0, false, false, true, false},
        {"vt100", "", true, ColourDepth::Ansi16, 0, true, false, false, false},
        {"dumb", "truecolor", false, ColourDepth::Ansi16, 0, false, false, false, false},
        {"", "", false, ColourDepth::Ansi16, 0, false, false, false, false},
    };
    for (const TraitsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "TERM=" << c.term << " COLORTERM=" << c.colorterm);
        TerminalTraits t = TraitsOf(c.term, c.colorterm);
        EXPECT_EQ(t.colour, c.colour);
        EXPECT_EQ(t.depth, c.depth);
        EXPECT_EQ(t.mouseButtons, c.mouseButtons);
        EXPECT_EQ(t.askKittyKeyboard, c.kittyQuery);
        EXPECT_EQ(t.modifyOtherKeys, c.modifyOtherKeys);
        EXPECT_EQ(t.eraseCharacters, c.erase);
        EXPECT_EQ(t.repeatCharacter, c.repeat);
    }
}

}  // namespace
