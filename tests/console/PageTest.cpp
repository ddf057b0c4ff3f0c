/*
 * Draws into an off-screen page of 80 columns by 50 rows and checks which cells change.
 * Coordinates count from 1, and the drawing calls take their colour from CurrentAttr, so it is set
 * before them. The display stays as it was until PageShow copies the page out; PageFromDisplay
 * copies the other way.
 */
#include <algorithm>
#include <string>

#include "console/Page.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/Display.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using Page = HeadlessConsole;

// A cell is two bytes, the character and then its attribute.
uint8_t PageChar(int x, int y) { return OffscreenPage[Display::CellIndex(x, y)]; }
uint8_t PageAttr(int x, int y) { return OffscreenPage[Display::CellIndex(x, y) + 1]; }

TEST_F(Page, WritesUseCurrentAttrAndLeaveTheDisplayAlone) {
    CurrentAttr = 0x1E;
    PageWrite(79, 1, "abc");
    PagePutChar(5, 50, 'z');
    // 21 characters around column 40 run from 30 to 50, ten on each side.
    PageWriteCentred(40, 3, std::string(21, 'c'));
    EXPECT_EQ(PageChar(79, 1), 'a');
    EXPECT_EQ(PageChar(1, 2), 'c');
    EXPECT_EQ(PageAttr(1, 2), 0x1E);
    EXPECT_EQ(PageChar(5, 50), 'z');
    EXPECT_EQ(PageChar(30, 3), 'c');
    EXPECT_EQ(PageChar(29, 3), 0);
    EXPECT_EQ(host.CharAt(79, 1), ' ');
    PageWrite(80, 50, "xy");  // past the page's last cell: dropped
    EXPECT_EQ(PageChar(80, 50), 'x');
}

TEST_F(Page, ARunStartingBeforeThePageKeepsOnlyItsCellsInside) {
    CurrentAttr = 0x1F;
    PageWrite(-1, 1, "abcd");  // two cells before the first
    EXPECT_EQ(PageChar(1, 1), 'c');
    EXPECT_EQ(PageChar(2, 1), 'd');
    EXPECT_EQ(PageAttr(2, 1), 0x1F);
    // 'e' and 'f' fall on columns 79 and 80 of row 0, so 'g' is the first to reach the page.
    PageWrite(79, 0, "efgh");  // the row above the page, running into its first cells
    EXPECT_EQ(PageChar(1, 1), 'g');
    EXPECT_EQ(PageChar(2, 1), 'h');
    PageWrite(1, -3, "ijk");  // wholly before it
    PageWrite(1, 51, "lmn");  // wholly after it
    EXPECT_EQ(PageChar(3, 1), 0);
    EXPECT_EQ(PageChar(80, 50), 0);
}

TEST_F(Page, FillIncludesBothCornersAndClearRowBlanksEighty) {
    CurrentAttr = 0x47;
    PageFill(1, 1, 80, 2, '\xB1');
    // Two rows are 2 * 80 * 2 = 320 bytes; half are characters, and attribute 0x47 cannot be
    // counted as 0xB1.
    EXPECT_EQ(std::count(OffscreenPage.begin(), OffscreenPage.begin() + 320, 0xB1), 160);
    EXPECT_EQ(PageChar(1, 3), 0);
    PageFill(3, 5, 3, 5, 'q');
    EXPECT_EQ(PageChar(3, 5), 'q');
    EXPECT_EQ(PageChar(4, 5), 0);
    PageClearRow(2);
    for (int x = 1; x <= 80; ++x) EXPECT_EQ(PageChar(x, 2), ' ');
}

TEST_F(Page, ShowCopiesFiftyRowsAndFromDisplayReadsThemBack) {
    PageWrite(1, 1, "left over");
    Restart({.rows = 50});
    // A program's console starts from a blank page.
    EXPECT_TRUE(std::all_of(OffscreenPage.begin(), OffscreenPage.end(), [](uint8_t b) { return b == 0; }));
    CurrentAttr = 0x70;
    PageWrite(1, 50, "bottom");
    PageShow();
    EXPECT_TRUE(host.InScreenMode());
    EXPECT_EQ(host.RowText(50).substr(0, 6), "bottom");
    EXPECT_EQ(host.AttrAt(1, 50), 0x70);
    EXPECT_EQ(host.CharAt(1, 1), 0);

    // This goes to the display only, so the page can get its 's' just by reading back.
    Screen::WriteAt(1, 1, "screen");
    PageFromDisplay();
    EXPECT_EQ(PageChar(1, 1), 's');
    EXPECT_EQ(PageChar(1, 50), 'b');
}

}  // namespace
