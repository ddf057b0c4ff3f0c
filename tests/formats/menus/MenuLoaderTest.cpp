#include "formats/menus/MenuLoader.h"

#include <gtest/gtest.h>

#include "formats/menus/MenuFileText.h"

namespace {

using namespace std::string_literals;

struct Cell {
    int column;
    int line;
    char character;
    uint8_t attribute;
};

MenuCanvas Loaded(const std::string& file, const std::string& name, bool* found = nullptr) {
    MenuCanvas canvas;
    canvas.At(1, 1) = {'!', 0x4E};  // a load starts from a blank canvas
    LoaderState state;
    const bool was = LoadMenuText(canvas, state, file, name);
    if (found != nullptr) *found = was;
    return canvas;
}

MenuCanvas Drawn(const std::vector<Cell>& cells) {
    MenuCanvas canvas;
    for (const Cell& c : cells) canvas.At(c.column, c.line) = {static_cast<uint8_t>(c.character), c.attribute};
    return canvas;
}

// Every cell that differs, as "(column,line) got/want".
std::string Differences(const MenuCanvas& got, const MenuCanvas& want) {
    std::string text;
    for (int line = 1; line <= kCanvasLines; ++line)
        for (int column = 1; column <= kCanvasColumns; ++column) {
            const CanvasCell a = got.At(column, line), b = want.At(column, line);
            if (a == b) continue;
            text += "(" + std::to_string(column) + "," + std::to_string(line) + ") got " + std::to_string(a.Character) +
                    "/" + std::to_string(a.Attribute) + " want " + std::to_string(b.Character) + "/" +
                    std::to_string(b.Attribute) + "\n";
        }
    return text;
}

const std::string E = "\x1B";

TEST(MenuLoader, DrawsBodiesAsTheRulesSay) {
    const std::string line85(85, 'x');
    std::vector<Cell> wrapped;
    wrapped.reserve(86);
    for (int i = 0; i < 85; ++i) wrapped.push_back({i % 80 + 1, i / 80 + 1, 'x', 7});
    wrapped.push_back({1, 3, 'Z', 7});
    const struct {
        std::string body;
        std::vector<Cell> cells;
    } cases[] = {
        {"`4Hello\r\n", {{1, 1, 'H', 4}, {2, 1, 'e', 4}, {3, 1, 'l', 4}, {4, 1, 'l', 4}, {5, 1, 'o', 4}}},
        {"``x", {{1, 1, 0x01, 7}, {2, 1, 'x', 7}}},
        {"`@#a@#b", {{1, 1, '#', 12}, {2, 1, 'a', 12}}},
        {"`cX`xY`\rZ", {{1, 1, 'X', 7}, {2, 1, 'Y', 7}, {3, 1, 'Z', 7}}},
        {line85 + "\r\nZ", wrapped},
        {E + "[2;5HA" + E + "[3HB", {{5, 2, 'A', 7}, {1, 3, 'B', 7}}},
        {E + "[1;44;37mX" + E + "[0mY", {{1, 1, 'X', 0x1F}, {2, 1, 'Y', 7}}},
        {"`1`9A" + E + "[44m`9B", {{1, 1, 'A', 9}, {2, 1, 'B', 0x19}}},
        {E + "[44m`4X`.Y", {{1, 1, 'X', 4}, {2, 1, 'Y', 2}}},
        {"`4A" + E + "[s\r\n`2" + E + "[uC", {{1, 1, 'A', 4}, {2, 1, 'C', 4}}},
        {"AB" + E + "[2JC", {{3, 1, 'C', 7}}},
        {E + "[?7hAB\rC", {{1, 1, 'C', 7}}},
        {"[Q]", {{1, 1, '[', 7}, {2, 1, 'Q', 7}, {3, 1, ']', 7}}},
        {"`4X" + E + "[mY", {{1, 1, 'X', 4}, {2, 1, 'Y', 7}}},
        {"ab\x1A"
         "cd",
         {{1, 1, 'a', 7}, {2, 1, 'b', 7}}},
        {"ab\r\n@#NEXT\r\ncd", {{1, 1, 'a', 7}, {2, 1, 'b', 7}}},
        {"a" + E + "[3@#b", {{1, 1, 'a', 7}}},  // "@#" ends the body even inside a sequence
        // A held-back "@" not followed by "#" goes where the next character
        // would, in the colour of that moment; also at the very end.
        {"a@b`4@`2c@",
         {{1, 1, 'a', 7}, {2, 1, '@', 7}, {3, 1, 'b', 7}, {4, 1, '@', 4}, {5, 1, 'c', 2}, {6, 1, '@', 2}}},
        // "K" blanks from the cursor to column 80 in colour 7.
        {"`4abcd" + E + "[1;3H" + E + "[K", {{1, 1, 'a', 4}, {2, 1, 'b', 4}}},
        // "u" without "s": column 1, line 1, colour 7.
        {"`4ab" + E + "[uc", {{1, 1, 'c', 7}, {2, 1, 'b', 4}}},
        // Positions stay on the canvas.
        {E + "[200;200HX" + E + "[0;0HY" + E + "[9DZ\bW", {{80, 100, 'X', 7}, {1, 1, 'W', 7}}},
        {E + "[5;3H" + E + "[9A" + E + "[99CX", {{80, 1, 'X', 7}}},
        // Cursor-down stops at the display's last row (25).
        {E + "[30;1H" + E + "[BX" + E + "[20;1H" + E + "[10BY", {{1, 30, 'X', 7}, {1, 30, 'Y', 7}}},
        // Below line 100 the line counts on and characters are dropped; a move
        // up comes back to the true line, never onto line 100 from below it.
        {E + "[100;80HXYZ\r\nW" + E + "[AV", {{80, 100, 'X', 7}}},
        {E + "[100;1HA" + std::string(60, '\n') + E + "[AB" + E + "[60AC", {{1, 100, 'A', 7}, {3, 99, 'C', 7}}},
        // Moves of any count saturate at the canvas's edges.
        {E + "[2147483647CX" + E + "[3;2H" + E + "[2147483647DY" + E + "[2147483647BW" + E + "[2147483647AZ",
         {{80, 1, 'X', 7}, {1, 3, 'Y', 7}, {2, 100, 'W', 7}, {3, 1, 'Z', 7}}},
        {E + "[2147483647;2147483647HX" + E + "[-2147483648;-5HY", {{80, 100, 'X', 7}, {1, 1, 'Y', 7}}},
    };
    for (const auto& c : cases) {
        const std::string file = "@#MAIN\r\n" + c.body;
        EXPECT_EQ(Differences(Loaded(file, "main"), Drawn(c.cells)), "") << testing::PrintToString(c.body);
    }
}

TEST(MenuLoader, BlinkAndBrightFollowTheParametersInForce) {
    const struct {
        std::string body;
        uint8_t attribute;
    } cases[] = {
        {E + "[0;5;1;35;40mX", 0x8D},  // the drawer's own ANSI for a blinking bright cell
        {E + "[5;33mX", 0x86},
        {E + "[5m`9X", 0x89},
        {E + "[1;31m" + E + "[1mX", 0x0C},  // already bright: stays as it is
        {E + "[1;1;1mX", 0x0F},
        {E + "[5;41m" + E + "[0;36mX", 0x03},
        {E + "[1;47mX", 0x7F},
        {"`%X", 0x0F},
        {E + "[38;5;9mX", 0x87},
        {E + "[" + std::string(300, '1') + "mX", 0x0F},  // over 255 collected: still ends at its letter  // unknown
                                                         // parameters: "38" ignored, "5" blinks, "9" ignored
    };
    for (const auto& c : cases) {
        const MenuCanvas canvas = Loaded("@#M\r\n" + c.body, "M");
        EXPECT_EQ(canvas.At(1, 1), (CanvasCell{'X', c.attribute})) << testing::PrintToString(c.body);
    }
}

TEST(MenuLoader, FindsTheHeaderOfTheWholeNameInAnyCaseAndTheOccurrenceAsked) {
    const std::string file =
        "@#Main\r\nlower\r\n@#LONGINTRO\r\nfirst\r\n@#LongIntro\r\nsecond\r\n@#LONGMENU\r\nshort\r\n"s;
    bool found = false;
    EXPECT_EQ(Loaded(file, "MAIN", &found).At(1, 1).Character, 'l');
    EXPECT_TRUE(found);
    EXPECT_EQ(Differences(Loaded(file, "LONGMENUNAME", &found), MenuCanvas{}), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(Loaded(file, "longintro", &found).At(1, 1).Character, 'f');
    EXPECT_EQ(Loaded(file, "LONGMENU").At(1, 1).Character, 's');
    MenuCanvas canvas;
    LoaderState state;
    EXPECT_TRUE(LoadMenuText(canvas, state, file, "LONGINTRO", 1));
    EXPECT_EQ(canvas.At(1, 1).Character, 's');
    EXPECT_FALSE(LoadMenuText(canvas, state, file, "LONGINTRO", 2));
    // A header cut by Ctrl-Z is no header.
    EXPECT_EQ(Differences(Loaded("@#MA\x1AIN\r\nx"s, "MAIN", &found), MenuCanvas{}), "");
}

// What fell below the canvas is known, so that a save can ask before it cuts.
TEST(MenuLoader, TellsWhetherCharactersFellBelowTheCanvas) {
    const struct {
        std::string body;
        bool dropped;
    } cases[] = {
        {std::string(99, '\n') + "last line", false},
        {std::string(150, '\n') + "\r\n@#NEXT\r\n", false},  // empty lines only
        {std::string(100, '\n') + "x", true},
        {E + "[100;80Hab", true},
        {E + "[100;80Ha" + E + "[1;1Hb", false},
    };
    for (const auto& c : cases) {
        MenuCanvas canvas;
        LoaderState state;
        state.LinesDropped = !c.dropped;  // every load starts afresh
        ASSERT_TRUE(LoadMenuText(canvas, state, "@#M\r\n" + c.body, "M"));
        EXPECT_EQ(state.LinesDropped, c.dropped) << testing::PrintToString(c.body);
    }
}

TEST(MenuLoader, StartsAtTheCallersPositionWithEverythingElseFresh) {
    MenuCanvas canvas;
    LoaderState state;
    state.Colour = 0x4E;
    state.Bright = state.Blink = state.InSequence = state.PendingBackquote = true;
    state.SequenceText = "2;";
    state.SavedColumn = 9;
    state.Column = 3;
    state.Line = 2;
    ASSERT_TRUE(LoadMenuText(canvas, state, "@#M\r\nA" + E + "[uB", "M"));
    EXPECT_EQ(canvas.At(3, 2), (CanvasCell{'A', 7}));
    EXPECT_EQ(canvas.At(1, 1), (CanvasCell{'B', 7}));
}

}  // namespace
