/*
 * Passes mouse requests to the console's driver and keeps the last polled position and buttons in
 * globals, which stay as they are until the next Poll.
 */
#include "console/Mouse.h"

#include "console/Screen.h"
#include "console/core/Console.h"

uint16_t MouseButtonCount = 0;
uint16_t MouseButtons = 0;
uint16_t MouseX = 0;
uint16_t MouseY = 0;
bool MousePresent = false;

namespace Mouse {

void Init() {
    int buttons = Console::MouseHw().Reset(Console::CurrentHost().MouseButtonCount(), Screen::Rows());
    MouseButtonCount = static_cast<uint16_t>(buttons);
}

void Show() { Console::MouseHw().Show(); }
void Hide() { Console::MouseHw().Hide(); }

void Poll() {
    // Takes in waiting input first, without waiting for more, so the driver's state is current.
    Console::Pump(0);
    MouseDriver& driver = Console::MouseHw();
    MouseX = static_cast<uint16_t>(driver.X());
    MouseY = static_cast<uint16_t>(driver.Y());
    MouseButtons = driver.PollButtons();
}

void MoveTo(int x, int y) { Console::MouseHw().MoveTo(x * 8 + 8, y * 8 + 8); }

void SetArea(int x1, int y1, int x2, int y2) {
    // Cells count from 1 and are 8 units wide: columns 1 to 80 give limits 0 to 632.
    Console::MouseHw().SetVerticalLimits((y1 - 1) * 8, (y2 - 1) * 8);
    Console::MouseHw().SetHorizontalLimits((x1 - 1) * 8, (x2 - 1) * 8);
}

// The caller keeps previousButtons between calls; a button held down counts as a press only once.
MouseEvents Step(uint16_t& previousButtons) {
    const uint16_t notedY = MouseY;
    Poll();
    const int buttons = MouseButtons & 0xFF;
    const MouseEvents seen{MouseY != notedY, previousButtons == 0 && buttons >= 1 && buttons <= 7};
    previousButtons = MouseButtons;
    return seen;
}

uint16_t HeldButtons() { return Console::MouseHw().Buttons(); }

void ForgetPresses() { Console::MouseHw().PollButtons(); }

}  // namespace Mouse
