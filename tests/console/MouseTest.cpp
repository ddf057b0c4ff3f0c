/*
 * Drives the mouse layer with scripted pointer reports and reads the result from its globals. A
 * report enters through the host in cells counted from 1, and Mouse::Poll turns it into MouseX and
 * MouseY in steps of eight from 0, so column 10 gives 72. Init comes first in the tests that poll,
 * and it leaves the pointer hidden. Showing and hiding work on a level that nested hides push
 * further below zero.
 */
#include "console/Mouse.h"
#include "console/core/Console.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using MouseLayer = HeadlessConsole;

TEST_F(MouseLayer, StartsAtZeroWithoutAMouse) {
    EXPECT_EQ(MouseButtonCount, 0);
    EXPECT_EQ(MouseX, 0);
    EXPECT_EQ(MouseY, 0);
    EXPECT_EQ(MouseButtons, 0);
    EXPECT_FALSE(MousePresent);
}

TEST_F(MouseLayer, InitTakesTheHostsButtonsAndHidesThePointer) {
    for (int buttons : {3, 2, 0}) {
        Restart({.mouseButtons = buttons});
        Console::MouseHw().Show();
        Mouse::Init();
        EXPECT_EQ(MouseButtonCount, buttons);
        EXPECT_EQ(Console::MouseHw().Level(), -1);
        EXPECT_FALSE(MousePresent);  // the main menu decides that
    }
    // The second Show adds nothing to the level: a single Hide afterwards is enough to make the
    // pointer vanish.
    Mouse::Show();
    Mouse::Show();
    EXPECT_TRUE(Console::MouseHw().Visible());
    Mouse::Hide();
    EXPECT_FALSE(Console::MouseHw().Visible());
}

TEST_F(MouseLayer, SetAreaConfinesToCellRowsAndColumns) {
    Mouse::Init();
    // Cells 2 to 79 and 2 to 6 become the limits 8 to 624 and 8 to 40. The report at 80,25 would
    // be 632,192 and is pulled back to 624,40.
    Mouse::SetArea(2, 2, 79, 6);
    const struct {
        int column, row;
        uint16_t x, y;
    } reports[] = {{1, 1, 8, 8}, {80, 25, 624, 40}, {40, 4, 312, 24}};
    for (const auto& r : reports) {
        host.AddPointer(r.column, r.row, 1);
        Mouse::Poll();
        EXPECT_EQ(MouseX, r.x) << r.column << "," << r.row;
        EXPECT_EQ(MouseY, r.y) << r.column << "," << r.row;
        EXPECT_EQ(MouseButtons, 1);
    }
}

TEST_F(MouseLayer, MoveToPlacesThePointerTwoCellsIn) {
    Mouse::Init();
    Mouse::MoveTo(0, 1);
    host.AddKey('k');  // Poll looks at the user once
    Mouse::Poll();
    EXPECT_EQ(MouseX, 8);
    EXPECT_EQ(MouseY, 16);
    EXPECT_EQ(MouseY / 8 + 1, 3);
}

TEST_F(MouseLayer, PollReadsButtonsAsReported) {
    Mouse::Init();
    // Each Poll takes one report from the script, so the release is seen only by the second call.
    host.AddPointer(10, 3, 4);
    host.AddPointer(10, 3, 0);
    Mouse::Poll();
    EXPECT_EQ(MouseButtons, 4);
    Mouse::Poll();
    EXPECT_EQ(MouseButtons, 0);
    EXPECT_EQ(MouseX, 72);
}

TEST_F(MouseLayer, HiddenPointerHidesForItsScopeOnlyWhenThereIsAMouse) {
    Mouse::Init();
    Mouse::Show();
    // Set by hand because Init leaves it false, and HiddenPointer acts only when it is true.
    MousePresent = true;
    {
        HiddenPointer hidden;
        EXPECT_FALSE(Console::MouseHw().Visible());
        {
            HiddenPointer nested;
            EXPECT_EQ(Console::MouseHw().Level(), -2);
        }
        EXPECT_EQ(Console::MouseHw().Level(), -1);
    }
    EXPECT_TRUE(Console::MouseHw().Visible());
    MousePresent = false;
    {
        HiddenPointer untouched;
        EXPECT_TRUE(Console::MouseHw().Visible()) << "no driver call without a mouse";
    }
}

TEST(MouseDriverTest, AClickBetweenTwoPollsIsSeenOnce) {
    MouseDriver driver;
    driver.Reset(3, 25);
    driver.Report(5, 3, 1);  // press and release in one read of the terminal
    driver.Report(5, 3, 0);
    // The press is kept until a poll has returned it, though the release has already arrived; the
    // next poll then gives the present state, 0.
    EXPECT_EQ(driver.PollButtons(), 1);
    EXPECT_EQ(driver.PollButtons(), 0);
    driver.Report(5, 3, 2);  // held across polls
    EXPECT_EQ(driver.PollButtons(), 2);
    EXPECT_EQ(driver.PollButtons(), 2);
}

}  // namespace
