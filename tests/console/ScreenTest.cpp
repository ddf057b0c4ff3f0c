/*
 * Checks direct writes to the screen, the save slots, and the pair Init and Done. WriteAt and
 * WriteCentred address cells from 1 and treat the text as plain bytes, leaving the cursor alone.
 * Init must run before a program draws, because Done gives back the screen as it stood then.
 */
#include <string>

#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using ScreenOps = HeadlessConsole;

TEST_F(ScreenOps, WriteAtStoresCharactersAsTheyAreAndContinuesOnTheNextRow) {
    Screen::SetColors(10, 2);
    // The first two characters fill columns 79 and 80; the other four, the line feed and bell
    // among them, become ordinary cells on row 4.
    Screen::WriteAt(79, 3, std::string("ab\n\x07`1", 6));
    EXPECT_EQ(host.RowText(3).substr(78), "ab");
    EXPECT_EQ(host.RowText(4).substr(0, 5), "\n\x07`1 ");
    EXPECT_EQ(host.AttrAt(4, 4), 0x2A);
    EXPECT_EQ(host.AttrAt(5, 4), 0x07);
    EXPECT_EQ(Console::Vga().cursorX, 1);  // the cursor stays
}

TEST_F(ScreenOps, WriteAtNeverWritesOutsideTheCellBuffer) {
    Screen::WriteAt(79, 100, "abcd");
    // Row 0 lies before the first cell, and its text must not slip into row 1.
    Screen::WriteAt(1, 0, "ef");
    EXPECT_EQ(Console::Vga().Char(80, 100), 'b');
    EXPECT_EQ(host.CharAt(1, 1), ' ');
}

TEST_F(ScreenOps, WriteCentredStartsLeftOfTheMiddle) {
    // The start is 40 - length / 2, rounded down, so 20 and 21 characters both begin at column 30.
    const struct { int length, column; } cases[] = {{21, 30}, {20, 30}, {1, 40}, {79, 1}};
    for (const auto& c : cases) {
        SetTextWindow(1, 1, 80, 25);
        // Without clearing, the search would find the stars of the longer text from the pass
        // before.
        ClearTextWindow();
        Screen::WriteCentred(12, std::string(c.length, '*'));
        EXPECT_EQ(host.RowText(12).find('*'), size_t(c.column - 1)) << c.length;
    }
}

TEST_F(ScreenOps, SaveSlotsKeepCellsAndCursorButNotAttrOrWindow) {
    Screen::WriteAt(1, 1, "saved");
    MoveCursor(7, 9);
    Screen::SaveScreen(2);
    Screen::WriteAt(1, 1, "later");
    MoveCursor(1, 1);
    CurrentAttr = 0x5D;
    Screen::RestoreScreen(2);
    EXPECT_EQ(host.RowText(1).substr(0, 5), "saved");
    EXPECT_EQ(CursorColumn(), 7);
    EXPECT_EQ(CursorRow(), 9);
    EXPECT_EQ(CurrentAttr, 0x5D);

    // Slots hold window-relative positions; one outside the window now is not taken.
    SetTextWindow(1, 1, 5, 5);
    // The slot holds column 7, row 9, which a window of five by five doesn't contain.
    Screen::RestoreScreen(2);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(ScreenOps, SlotsOutsideOneToThreeDoNothing) {
    Screen::WriteAt(1, 1, "start");
    // A good slot is filled first, so that the last check can show that the bad numbers didn't
    // overwrite it.
    Screen::SaveScreen(3);
    for (int slot : {0, 4, -1}) {
        Screen::WriteAt(1, 1, "other");
        Screen::SaveScreen(slot);
        Screen::WriteAt(1, 1, "third");
        Screen::RestoreScreen(slot);
        EXPECT_EQ(host.RowText(1).substr(0, 5), "third") << slot;
    }
    Screen::RestoreScreen(3);
    EXPECT_EQ(host.RowText(1).substr(0, 5), "start");
}

TEST_F(ScreenOps, DoneGivesBackTheStartScreen) {
    HeadlessHost fresh;
    Console::Attach(fresh);
    // Set before Init, which is when the start screen is taken. The odd attribute also becomes the
    // current one, so the 7 afterwards must come from Init.
    Console::Vga().Char(1, 1) = 'U';
    Console::Vga().Attr(1, 1) = 0x9C;
    Console::Vga().cursorX = 4;
    Console::Vga().cursorY = 2;
    CurrentAttr = Console::Vga().Attr(1, 1);
    Screen::Init();
    EXPECT_EQ(CurrentAttr, 7);

    // From here on the test changes what Done has to undo: the cells, the cursor's visibility and
    // the bright backgrounds.
    SetTextWindow(10, 10, 20, 20);
    Screen::WriteAt(1, 1, "editor");
    Screen::ShowCursor(false);
    Screen::SetBrightBackgrounds(true);
    Screen::Done();
    EXPECT_EQ(Console::Vga().Char(1, 1), 'U');
    EXPECT_EQ(Console::Vga().Attr(1, 1), 0x9C);
    EXPECT_EQ(Console::Vga().Char(2, 1), ' ');
    EXPECT_EQ(Console::Vga().cursorX, 4);
    EXPECT_EQ(Console::Vga().cursorY, 2);
    EXPECT_FALSE(Console::Vga().CursorHidden());
    EXPECT_EQ(Console::Vga().cursorTop, 6);
    EXPECT_FALSE(Console::Vga().brightBackgrounds);
}

TEST_F(ScreenOps, CellOffsetAndRowsFollowTheDisplay) {
    EXPECT_EQ(Screen::CellOffset(1, 1), 1);
    // Two bytes per cell plus one: (80 + 79) * 2 + 1 = 319.
    EXPECT_EQ(Screen::CellOffset(80, 2), 319);
    EXPECT_EQ(Screen::Rows(), 25);
    Restart({.rows = 50});
    EXPECT_EQ(Screen::Rows(), 50);
}

TEST(RepeatChar, CountsOfZeroOrLessGiveNothing) {
    EXPECT_EQ(RepeatChar(3, 'x'), "xxx");
    EXPECT_EQ(RepeatChar(0, 'x'), "");
    // Passed straight to std::string, -4 would turn into a huge unsigned length and throw.
    EXPECT_EQ(RepeatChar(-4, 'x'), "");
}

}  // namespace
