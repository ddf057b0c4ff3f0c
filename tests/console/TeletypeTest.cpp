/*
 * Checks text output through a text window, from wrapping, scrolling and control characters to
 * colours, the line output before screen mode and Ctrl-Break. The tests write with the free
 * functions and read the result back from the headless host's cells. CursorColumn and CursorRow
 * count from the window's corner, whereas Console::Vga() and the host's cells count from the
 * screen's. Window, cursor and CurrentAttr are shared state that one call leaves for the next, so
 * the order of calls within a test matters. Until something such as Screen::WriteAt enters screen
 * mode, finished lines also go to the host as plain text.
 */
#include <string>

#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "console/core/ProgramEnd.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using Teletype = HeadlessConsole;

TEST_F(Teletype, WrapAtBottomRowScrollsOnceAndLeavesLastCharacterAtColumnOne) {
    Screen::WriteAt(1, 1, "top");
    Screen::WriteAt(1, 2, "second");
    MoveCursor(1, 25);
    // The 80 letters fill row 25 exactly and the z needs a new row, so the screen moves up once.
    // "second" then stands in row 1; a further scroll would have lost it.
    PutText(std::string(80, 'a') + "z");
    EXPECT_EQ(host.RowText(1).substr(0, 6), "second");
    EXPECT_EQ(host.RowText(24), std::string(80, 'a'));
    EXPECT_EQ(host.CharAt(1, 25), 'z');
    EXPECT_EQ(host.RowText(25).substr(1), std::string(79, ' '));
    EXPECT_EQ(CursorColumn(), 2);
    EXPECT_EQ(CursorRow(), 25);
}

TEST_F(Teletype, WindowIsRelativeAndRejectsOutsidePositions) {
    SetTextWindow(3, 12, 78, 24);
    EXPECT_EQ(Console::Vga().cursorX, 3);
    EXPECT_EQ(Console::Vga().cursorY, 12);
    MoveCursor(5, 2);
    // The window is 78 - 3 + 1 = 76 columns by 24 - 12 + 1 = 13 rows, so 77 and 14 are the first
    // positions outside. A rejected move leaves the cursor at 5, 2 rather than at the nearest
    // edge.
    MoveCursor(77, 1);  // one past the right edge
    MoveCursor(1, 14);  // one past the bottom
    MoveCursor(0, 1);
    EXPECT_EQ(CursorColumn(), 5);
    EXPECT_EQ(CursorRow(), 2);
    PutText("x");
    // Window position 5, 2 is screen column 3 + 5 - 1 = 7 and row 12 + 2 - 1 = 13.
    EXPECT_EQ(host.CharAt(7, 13), 'x');
}

TEST_F(Teletype, InvalidWindowsAreIgnored) {
    SetTextWindow(10, 5, 20, 8);
    // In turn: left beyond right, top beyond bottom, column 0, row 0, column 81 and row 26.
    const int rejected[][4] = {{5, 1, 4, 2},   {1, 5, 2, 4},   {0, 1, 80, 25},
                               {1, 0, 80, 25}, {1, 1, 81, 25}, {1, 1, 80, 26}};
    for (const auto& w : rejected) {
        SetTextWindow(w[0], w[1], w[2], w[3]);
        // 11, 4 is the bottom right corner of the 11 x 4 window set first, screen position 20, 8.
        // If a rejected call had changed the window, the cursor would land elsewhere or not move.
        MoveCursor(11, 4);
        EXPECT_EQ(Console::Vga().cursorX, 20) << w[0] << "," << w[1] << "," << w[2] << "," << w[3];
        EXPECT_EQ(Console::Vga().cursorY, 8);
    }
}

TEST_F(Teletype, ScrollAndWrapStayInsideTheWindow) {
    // Full rows directly above and below the window, so that a scroll reaching too far would show.
    Screen::WriteAt(1, 3, std::string(80, '#'));
    Screen::WriteAt(1, 6, std::string(80, '#'));
    SetTextWindow(11, 4, 15, 5);
    CurrentAttr = 0x1E;
    // abcde fills row 4 and fghij row 5. The k then scrolls the window, leaving fghij in row 4 and
    // kl on a blanked row 5.
    PutText("abcdefghijkl");  // 12 characters in a 5 x 2 window
    EXPECT_EQ(host.RowText(4).substr(10, 5), "fghij");
    EXPECT_EQ(host.RowText(5).substr(10, 5), "kl   ");
    EXPECT_EQ(host.AttrAt(15, 5), 0x1E);  // blanked in CurrentAttr
    EXPECT_EQ(host.RowText(3), std::string(80, '#'));
    EXPECT_EQ(host.RowText(6), std::string(80, '#'));
    EXPECT_EQ(host.CharAt(10, 4), ' ');
    EXPECT_EQ(host.CharAt(16, 4), ' ');
}

TEST_F(Teletype, ControlCharacters) {
    SetTextWindow(5, 2, 40, 10);
    // The backspace steps back onto the b, and X replaces it.
    PutText("ab\bX");
    EXPECT_EQ(host.RowText(2).substr(4, 3), "aX ");
    PutText("\r\b\b");  // backspace stops at the left edge
    EXPECT_EQ(CursorColumn(), 1);
    // The bell takes no cell and does not move the cursor: after c and d the column is 3.
    PutText("\ncd\a");
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(CursorColumn(), 3);
    EXPECT_EQ(host.RowText(3).substr(4, 3), "cd ");
}

TEST_F(Teletype, ClearFillsTheWindowInCurrentAttr) {
    SetTextWindow(2, 2, 3, 3);
    CurrentAttr = 0x4F;
    PutText("ab");
    ClearTextWindow();
    for (int y = 2; y <= 3; ++y) {
        for (int x = 2; x <= 3; ++x) {
            EXPECT_EQ(host.CharAt(x, y), ' ');
            EXPECT_EQ(host.AttrAt(x, y), 0x4F);
        }
    }
    // The cell just right of the window keeps the attribute 7, so the clear did not spill over.
    EXPECT_EQ(host.AttrAt(4, 2), 7);
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_EQ(CursorRow(), 1);
}

TEST_F(Teletype, LinesBeforeScreenModeReachTheHostAndTheCells) {
    PutText("Checking files\r\n");
    PutText("\aVEX.DAT missing\r\n");
    EXPECT_FALSE(host.InScreenMode());
    // A line is handed over without its CR LF but with its bell, which is why no separate beep is
    // counted.
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"Checking files", "\aVEX.DAT missing"}));
    EXPECT_EQ(host.Beeps(), 0);  // the bell went out with the line
    EXPECT_EQ(host.RowText(1).substr(0, 14), "Checking files");

    // Writing to a cell enters screen mode. From there on text no longer adds to Lines, and the
    // bell becomes a beep of the host.
    Screen::WriteAt(1, 5, "x");
    EXPECT_TRUE(host.InScreenMode());
    PutText("later\a");
    EXPECT_EQ(host.Lines().size(), 2u);
    EXPECT_EQ(host.Beeps(), 1);
}

TEST_F(Teletype, SetForegroundKeepsTheLowBackgroundBits) {
    const struct {
        uint8_t before;
        int colour;
        // The foreground is replaced, background bits 4 to 6 stay and the blink bit 7 is cleared:
        // 0xF1 with colour 4 keeps the 7 and gives 0x74, and 0x9E with colour 0 gives 0x10.
        uint8_t after;
    } cases[] = {{0xF1, 4, 0x74}, {0x07, 15, 0x0F}, {0x9E, 0, 0x10}};
    for (const auto& c : cases) {
        CurrentAttr = c.before;
        SetForeground(c.colour);
        EXPECT_EQ(CurrentAttr, c.after) << int(c.before) << " " << c.colour;
    }
}

TEST_F(Teletype, CtrlBreakEndsAtTheNextWriteAndDiscardsKeys) {
    host.AddKey('a');
    host.AddEvent({Key::Break});
    EXPECT_TRUE(KeyWaiting());
    EXPECT_EQ(NextKey(), 'a');
    // The break was queued behind 'a', so it is raised only once that key has been read.
    EXPECT_THROW(KeyWaiting(), CtrlBreak);
    host.AddKey('b');
    host.AddEvent({Key::Break});
    Console::Pump(0);
    // The first Pump returns normally although the break is waiting, and the second one throws.
    // The 'b' typed before the break is gone afterwards.
    EXPECT_THROW(Console::Pump(0), CtrlBreak);
    EXPECT_FALSE(Console::Keys().HasKey());

    host.AddEvent({Key::Break});
    try {
        Console::CurrentHost().Pump(0, Console::Keys(), Console::MouseHw());
        PutText("never");
        FAIL() << "PutText went on after Ctrl-Break";
    } catch (const CtrlBreak&) {}
    // Not even the first letter may reach the cells: the break has to be noticed before the text
    // is written.
    EXPECT_EQ(host.RowText(1).substr(0, 5), "     ");
}

}  // namespace
