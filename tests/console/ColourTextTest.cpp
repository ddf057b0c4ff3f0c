#include <string>

#include "console/ColourText.h"
#include "console/Teletype.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using ColourText = HeadlessConsole;

TEST(CodeColour, SeventeenSelectorsAndNothingElse) {
    const std::string selectors = "1234567890!@#$%^.";
    const int colours[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 2};
    for (size_t i = 0; i < selectors.size(); ++i) {
        EXPECT_EQ(CodeColour(selectors[i]), colours[i]) << selectors[i];
    }
    for (int ch = 0; ch < 256; ++ch) {
        if (selectors.find(static_cast<char>(ch)) == std::string::npos) {
            EXPECT_EQ(CodeColour(static_cast<char>(ch)), -1) << ch;
        }
    }
}

TEST_F(ColourText, CodesColourTheTextAndTakeNoRoom) {
    const struct {
        uint8_t start;
        const char* text;
        const char* chars;
        std::vector<uint8_t> attrs;
    } cases[] = {
        {0x1F, "`%Q`7uit", "Quit", {0x1F, 0x17, 0x17, 0x17}},
        // The readability check turns light grey on light grey dark grey.
        {0x7F, "`%Q`7uit", "Quit", {0x7F, 0x78, 0x78, 0x78}},
        {0x07, "`.a`2b", "ab", {0x02, 0x02}},
        // A bright background drops to its low three bits at the first code.
        {0x9E, "x`4y", "xy", {0x9E, 0x14}},
        // Background 8: dark grey is the background too, and stays.
        {0x88, "z", "z", {0x88}},
        // Not a code: the back-quote shows and the next character is read as usual.
        {0x07, "a`zb`", "a`zb`", {7, 7, 7, 7, 7}},
        {0x07, "``1x", "`x", {0x07, 0x01}},
    };
    for (const auto& c : cases) {
        SetTextWindow(1, 1, 80, 25);
        ClearTextWindow();
        CurrentAttr = c.start;
        WriteColoured(c.text);
        const std::string chars = c.chars;
        EXPECT_EQ(host.RowText(1).substr(0, chars.size() + 1), chars + " ") << c.text;
        for (size_t i = 0; i < c.attrs.size(); ++i) {
            EXPECT_EQ(host.AttrAt(static_cast<int>(i) + 1, 1), c.attrs[i]) << c.text << " at " << i;
        }
    }
}

TEST_F(ColourText, CorrectionHappensOnlyBeforeAFollowingPosition) {
    CurrentAttr = 0x07;
    WriteColoured("abc`^");
    EXPECT_EQ(CurrentAttr, 0x00);
    CurrentAttr = 0x07;
    WriteColoured("`^d");
    EXPECT_EQ(host.AttrAt(4, 1), 0x08);
}

TEST_F(ColourText, LineEndsAndWrapGoThroughTheWindow) {
    SetTextWindow(10, 3, 14, 6);
    WriteColoured("`4ab\r\ncdefgh");
    EXPECT_EQ(host.RowText(3).substr(9, 5), "ab   ");
    EXPECT_EQ(host.RowText(4).substr(9, 5), "cdefg");
    EXPECT_EQ(host.RowText(5).substr(9, 5), "h    ");
    EXPECT_EQ(host.AttrAt(10, 5), 0x04);
}

}  // namespace
