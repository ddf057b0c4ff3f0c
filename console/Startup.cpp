/*
 * Brings the console to its starting state for a program run.
 */
#include "console/Startup.h"

#include "console/Mouse.h"
#include "console/Page.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/Console.h"

void StartProgramConsole(Host& host) {
    // Comes first: SetTextWindow checks its corners against the rows that Attach takes from the
    // host.
    Console::Attach(host);
    SetTextWindow(1, 1, 80, Screen::Rows());
    Screen::Init();
    MouseButtonCount = MouseButtons = MouseX = MouseY = 0;
    MousePresent = false;
    OffscreenPage.fill(0);
}
