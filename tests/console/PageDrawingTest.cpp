// The tools' framed box and colour-code writer and setup's window, read back
// from the page.
#include <gtest/gtest.h>

#include <string>

#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/PageColourText.h"
#include "console/Screen.h"
#include "console/Startup.h"
#include "console/Teletype.h"
#include "console/core/Display.h"
#include "console/host/headless/HeadlessHost.h"
#include "tests/support/CellChecks.h"
#include "tests/support/HeadlessConsole.h"

namespace {

// A cell is two bytes, the character and then its attribute. CellIndex gives the first of them for
// a column and row counted from 1.
uint8_t PageChar(int x, int y) { return OffscreenPage[static_cast<size_t>(Display::CellIndex(x, y))]; }
uint8_t PageAttr(int x, int y) { return OffscreenPage[static_cast<size_t>(Display::CellIndex(x, y) + 1)]; }

class PageDrawing : public HeadlessConsole {
protected:
    void SetUp() override {
        Screen::SetColor(0x4E);
        // Fills all 50 rows of the page, not just those the display shows, so a stray write
        // anywhere stands out against dots in 0x4E.
        PageFill(1, 1, 80, 50, '.');
    }
};

// The shadow is the box moved two columns right and one row down, less the box itself. For 28,11
// to 52,13 that is columns 53 and 54 in rows 12 to 14, and row 14 from column 30. Only the
// attribute changes there, to 0x08.
TEST_F(PageDrawing, FramedBoxShadowKeepsCharactersAndStaysOnThePage) {
    Screen::SetColors(10, 2);
    FramedBox(28, 11, 52, 13);
    EXPECT_EQ(PageChar(28, 11), 0xDA);
    EXPECT_EQ(PageChar(52, 12), 0xBA);
    EXPECT_EQ(PageChar(40, 13), 0xCD);
    EXPECT_EQ(PageChar(52, 13), 0xD9);
    // Background 2 times 16 plus foreground 10 is 0x2A.
    EXPECT_EQ(PageAttr(40, 12), 0x2A);
    const struct {
        int x, y;
        bool shaded;
    } cells[] = {{53, 11, false}, {53, 12, true}, {54, 13, true}, {55, 12, false},
                 {29, 14, false}, {30, 14, true}, {54, 14, true}, {55, 14, false}};
    for (const auto& c : cells) {
        EXPECT_EQ(PageAttr(c.x, c.y), c.shaded ? 0x08 : 0x4E) << c.x << "," << c.y;
        EXPECT_EQ(PageChar(c.x, c.y), '.') << c.x << "," << c.y;
    }
    // A full-width box on the last row has no shadow at all.
    Screen::SetColors(11, 3);
    // The page goes on below the display's last row, so a shadow drawn there would land in real
    // cells and show up in the next check. The title sits in columns 3 to 5 in its own attribute,
    // between two frame characters that keep the box's 0x3B.
    FramedBox(1, 1, 80, Screen::Rows(), " T ");
    EXPECT_EQ(PageAttr(1, Screen::Rows() + 1), 0x4E);
    EXPECT_EQ(PageChar(2, 1), 0xB4);
    EXPECT_EQ(PageAttr(3, 1), 0x7F);
    EXPECT_EQ(PageChar(6, 1), 0xC3);
    EXPECT_EQ(PageAttr(6, 1), 0x3B);
}

// A code replaces the whole attribute, so the 0x4E background is lost: `% gives 0x0F. Text before
// the first code keeps the current attribute. An unknown code is shown as it stands, and both of
// its characters take up a cell.
TEST_F(PageDrawing, ColourCodesSetTheirColourOnBlackAndStrayBackQuotesShow) {
    const struct {
        std::string text;
        std::string shown;
        std::vector<uint8_t> attrs;
    } cases[] = {
        {"`%Bo`.b", "Bob", {0x0F, 0x0F, 0x02}},     {"`0a`!b`$c", "abc", {0x0A, 0x0B, 0x0E}},
        {"a`^b", "a`^b", {0x4E, 0x4E, 0x4E, 0x4E}},  // black is no name colour here
        {"a`zb", "a`zb", {0x4E, 0x4E, 0x4E, 0x4E}}, {"ab`", "ab`", {0x4E, 0x4E, 0x4E}},
    };
    for (const auto& c : cases) {
        // All cases write to the same place. Without a new fill, the last character of a four-cell
        // case would still stand where the three-cell case after it expects a dot.
        SetUp();
        PageWriteColoured(10, 5, c.text);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            int x = 10 + static_cast<int>(i);
            EXPECT_EQ(PageChar(x, 5), static_cast<uint8_t>(c.shown[i])) << c.text << " at " << i;
            EXPECT_EQ(PageAttr(x, 5), c.attrs[i]) << c.text << " at " << i;
        }
        EXPECT_EQ(PageChar(10 + static_cast<int>(c.shown.size()), 5), '.') << c.text;
    }
}

// Here a code replaces only the foreground: 0x1F with `7 becomes 0x17. If that would equal the
// background, the foreground becomes 8, so 0x77 turns into 0x78 and black on black into 0x08.
// Unlike in PageWriteColoured, `^ counts as a code.
TEST_F(PageDrawing, CodesAtTheCursorKeepTheBackgroundAndStayReadable) {
    const struct {
        uint8_t start;
        std::string text;
        std::string shown;
        std::vector<uint8_t> attrs;
    } cases[] = {
        {0x1F, "`%Q`7uit", "Quit", {0x1F, 0x17, 0x17, 0x17}},
        {0x7F, "`%Q`7uit", "Quit", {0x7F, 0x78, 0x78, 0x78}},  // grey on grey turns dark grey
        {0x07, "`^a`4b", "ab", {0x08, 0x04}},
        {0x1B, "a`zb`", "a`zb`", {0x1B, 0x1B, 0x1B, 0x1B, 0x1B}},
    };
    for (const auto& c : cases) {
        SetUp();
        // Cursor positions are relative to the text window; with the window at 1,1 they are also
        // page positions.
        SetTextWindow(1, 1, 80, Screen::Rows());
        MoveCursor(10, 5);
        CurrentAttr = c.start;
        PageWriteColouredAtCursor(c.text);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            int x = 10 + static_cast<int>(i);
            EXPECT_EQ(PageChar(x, 5), static_cast<uint8_t>(c.shown[i])) << c.text << " at " << i;
            EXPECT_EQ(PageAttr(x, 5), c.attrs[i]) << c.text << " at " << i;
        }
        EXPECT_EQ(PageChar(10 + static_cast<int>(c.shown.size()), 5), '.') << c.text;
        EXPECT_EQ(CursorColumn(), 10) << "the cursor stays";
    }
}

TEST(ShadowWindowDrawing, TitleColoursAndKeptAttribute) {
    HeadlessHost host;
    StartProgramConsole(host);
    const struct {
        uint8_t attr;
        // The title is 0x7F unless the window's background is already 7, when it is 0x1F. The
        // whole background half counts: 0xF1 has background 15 and so gets 0x7F.
        uint8_t titleAttr;
    } cases[] = {{0x7F, 0x1F}, {0x5D, 0x7F}, {0x1F, 0x7F}, {0xF1, 0x7F}};  // bright white is not light grey
    for (const auto& c : cases) {
        const std::string context = "window attr " + std::to_string(c.attr);
        CurrentAttr = c.attr;
        ShadowWindow(5, 12, 75, 14, " Title ");
        // The title is drawn in another attribute, which must not remain the current one for the
        // caller.
        EXPECT_EQ(CurrentAttr, c.attr) << context;
        const CellCase cells[] = {
            {5, 12, ' ', c.attr},      {6, 12, 0xDA, c.attr},  {7, 12, 0xB4, c.attr},  {8, 12, ' ', c.titleAttr},
            {9, 12, 'T', c.titleAttr}, {15, 12, 0xC3, c.attr}, {16, 12, 0xC4, c.attr}, {74, 12, 0xBF, c.attr},
            {74, 13, 0xB3, c.attr},    {75, 13, ' ', c.attr},
        };
        ExpectCells(OffscreenPage.data(), cells, context);
    }
}

TEST(ShadowWindowDrawing, ShadowStopsAtThePageEdge) {
    HeadlessHost host;
    StartProgramConsole(host);
    CurrentAttr = 0x07;
    PageFill(1, 1, 80, 50, 'x');
    // Rows follow each other in the page, so column 81 of row 10 would be column 1 of row 11. The
    // cells at the left edge show whether the shadow wrapped round; row 51 would lie past the
    // page's end.
    ShadowWindow(60, 10, 80, 50, "");
    const CellCase cells[] = {
        {80, 20, ' ', 0x07},
        {1, 11, 'x', 0x07},
        {2, 11, 'x', 0x07},
        {1, 50, 'x', 0x07},
    };
    ExpectCells(OffscreenPage.data(), cells, "edge");
}

}  // namespace
