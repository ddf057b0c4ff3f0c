/*
 * Draws the setup menus on a headless host and compares single screen cells, then drives the menu
 * loop with scripted keys. The console must be started first, then InitMenus clears the menus and
 * AddSetupMenus or AddMenu fills them. DrawMenus is checked in the offscreen page, while the
 * results of ChooseMenuItem are read from the display itself. The open menu and item outlast a
 * call, so each test begins with InitMenus.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/Page.h"
#include "console/Startup.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "setup/MenuBar.h"
#include "setup/SetupFlow.h"
#include "tests/support/CellChecks.h"

namespace {

// The desktop's fill character. A shadow changes just the attribute, from 0x01 to 0x08, and leaves
// this character in place.
constexpr uint8_t kDesk = 0xB1;

TEST(MenuBarDrawing, FileMenuOpenOn25Rows) {
    HeadlessHost host;
    StartProgramConsole(host);
    InitMenus();
    AddSetupMenus();
    DrawMenus();
    // Each cell is column, row, character and attribute, counted from 1. The shadow lies two
    // columns to the right of the window and one row below it. For a window over columns 1 to 24
    // and rows 2 to 5 it covers columns 25 and 26 from row 3, and columns 3 to 26 on row 6. The
    // cells just outside those ranges are checked too.
    const CellCase cells[] = {
        // bar: File open (0 on 1), Settings closed (0 on 7), hot letters white
        {1, 1, ' ', 0x7F},
        {2, 1, ' ', 0x10},
        {3, 1, 'F', 0x1F},
        {4, 1, 'i', 0x10},
        {7, 1, ' ', 0x10},
        {8, 1, ' ', 0x70},
        {9, 1, 'S', 0x7F},
        {10, 1, 'e', 0x70},
        {17, 1, ' ', 0x70},
        {18, 1, ' ', 0x7F},
        // window (1, 2, 24, 5): margins, frame one column in
        {1, 2, ' ', 0x7F},
        {2, 2, 0xDA, 0x7F},
        {3, 2, 0xC4, 0x7F},
        {23, 2, 0xBF, 0x7F},
        {24, 2, ' ', 0x7F},
        {2, 3, 0xB3, 0x7F},
        {23, 4, 0xB3, 0x7F},
        {2, 5, 0xC0, 0x7F},
        {22, 5, 0xC4, 0x7F},
        {23, 5, 0xD9, 0x7F},
        // items from column 3, 20 cells; item 1 highlighted
        {3, 3, ' ', 0x10},
        {4, 3, 'A', 0x1F},
        {5, 3, 'b', 0x10},
        {22, 3, ' ', 0x10},
        {3, 4, ' ', 0x70},
        {4, 4, 'E', 0x7F},
        {5, 4, 'x', 0x70},
        {22, 4, ' ', 0x70},
        // shadow keeps the desktop's character
        {25, 2, kDesk, 0x01},
        {25, 3, kDesk, 0x08},
        {26, 5, kDesk, 0x08},
        {27, 4, kDesk, 0x01},
        {2, 6, kDesk, 0x01},
        {3, 6, kDesk, 0x08},
        {26, 6, kDesk, 0x08},
        {27, 6, kDesk, 0x01},
        // desktop and key help
        {40, 12, kDesk, 0x01},
        {80, 24, kDesk, 0x01},
        {1, 25, ' ', 0x7F},
        {2, 25, 'A', 0x7F},
        {6, 25, 'X', 0x7F},
        {7, 25, ':', 0x70},
        {17, 25, 't', 0x70},
        {18, 25, ' ', 0x7F},
    };
    ExpectCells(OffscreenPage.data(), cells, "File open");
}

TEST(MenuBarDrawing, FiftyRowsPutTheKeyHelpOnRow50) {
    HeadlessHost host(HeadlessOptions{.rows = 50});
    StartProgramConsole(host);
    InitMenus();
    AddSetupMenus();
    DrawMenus();
    // Rows 25 and 49 must be plain desktop, which shows that the help line follows the screen's
    // height and is not fixed to row 25.
    const CellCase cells[] = {
        {40, 25, kDesk, 0x01},
        {40, 49, kDesk, 0x01},
        {1, 50, ' ', 0x7F},
        {2, 50, 'A', 0x7F},
    };
    ExpectCells(OffscreenPage.data(), cells, "50 rows");
}

TEST(MenuBarChoosing, KeysMoveTheOpenMenuAndItsWindow) {
    HeadlessHost host;
    StartProgramConsole(host);
    InitMenus();
    AddSetupMenus();
    // Right opens menu 2 on item 1, Down moves to item 2 and Enter ends the call. The keys must be
    // queued beforehand, because ChooseMenuItem does not return until a choice is made.
    host.AddExtended(kScanRight);
    host.AddExtended(kScanDown);
    host.AddKey(kKeyEnter);
    ChooseMenuItem();
    EXPECT_EQ(CurrentMenu(), 2);
    EXPECT_EQ(CurrentItem(), 2);

    // The next call opens where the last ended; hot letters select nothing.
    host.AddKeys("SL");
    host.AddExtended(kScanUp);
    host.AddKey(kKeyEnter);
    ChooseMenuItem();
    EXPECT_EQ(CurrentMenu(), 2);
    EXPECT_EQ(CurrentItem(), 1);
    // The Settings window covers columns 7 to 30, so its shadow takes columns 31 and 32, and
    // columns 9 to 32 on row 6. The File title must be back in its closed colours.
    const CellCase settings[] = {
        {3, 1, 'F', 0x7F},    {8, 1, ' ', 0x10},    {9, 1, 'S', 0x1F},   {7, 2, ' ', 0x7F},   {8, 2, 0xDA, 0x7F},
        {29, 2, 0xBF, 0x7F},  {30, 5, ' ', 0x7F},   {9, 3, ' ', 0x10},   {10, 3, 'L', 0x1F},  {10, 4, 'P', 0x7F},
        {31, 3, kDesk, 0x08}, {32, 5, kDesk, 0x08}, {9, 6, kDesk, 0x08}, {8, 6, kDesk, 0x01},
    };
    ExpectCells(Console::Vga().cells.data(), settings, "Settings open");

    // No Enter follows, because Alt-X both moves to File / Exit and chooses it.
    host.AddExtended(kScanAltX);
    ChooseMenuItem();
    EXPECT_EQ(CurrentMenu(), 1);
    EXPECT_EQ(CurrentItem(), 2);
}

TEST(MenuBarLimits, ExtraMenusAndItemsAreIgnoredAndTextsCut) {
    HeadlessHost host;
    StartProgramConsole(host);
    InitMenus();
    // There is no menu yet to hold this item, so it must vanish. Otherwise it could turn up in a
    // menu added later.
    AddMenuItem("before any menu");
    // Ten menus are kept, so M10 is dropped and M9 stays the last. Items added afterwards go to
    // M9.
    for (int i = 0; i < 11; ++i) AddMenu("M" + std::to_string(i));
    // The tenth menu gets the items; its title " M9 " starts at column 2 + 9 * 4.
    AddMenuItem("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    AddMenuItem("\xC0\xC4 branch");
    // With the two items above this makes 20, one more than a menu keeps. The 19 that stay fill
    // rows 3 to 21.
    for (int i = 0; i < 18; ++i) AddMenuItem("item");
    host.AddExtended(kScanLeft);  // from menu 1 to the last one
    host.AddKey(kKeyEnter);
    ChooseMenuItem();
    EXPECT_EQ(CurrentMenu(), 10);
    // Item text starts in column 40 and is cut after 19 letters, so S stands in column 58 and the
    // frame follows in column 59.
    const CellCase cells[] = {
        {38, 1, ' ', 0x10},  {39, 1, 'M', 0x1F},   {40, 1, '9', 0x10},
        {42, 1, ' ', 0x7F},  {43, 1, ' ', 0x7F},  // no eleventh title
        {39, 3, ' ', 0x10},  {40, 3, 'A', 0x1F},   {58, 3, 'S', 0x10},
        {59, 3, 0xB3, 0x7F}, {40, 4, 0xC0, 0x70},  {41, 4, 0xC4, 0x70},  // no hot letter on a branch
        {40, 21, 'i', 0x7F}, {38, 22, 0xC0, 0x7F},                       // 19 items: the frame ends on row 22
    };
    ExpectCells(Console::Vga().cells.data(), cells, "limits");
}

}  // namespace
