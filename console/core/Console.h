#pragma once
// Program-wide console: the one Display, Keyboard and MouseDriver, and the
// host that shows them. Attach gives a fresh console (each test calls it).
#include "console/core/Display.h"
#include "console/core/Host.h"
#include "console/core/Keyboard.h"
#include "console/core/MouseDriver.h"

namespace Console {

// Fresh state: blank cells in attribute 7, cursor (1,1), rows from the
// host, 9-dot cells, blinking, a standard palette.
void Attach(Host& host);
Host& CurrentHost();
Display& Vga();
Keyboard& Keys();
MouseDriver& MouseHw();

// Every full-screen operation (cell write, clear, palette/font change, key
// read) calls this first; the host switches to screen mode once.
void ScreenOperation();
// Show the display before looking at the user.
void Present();
// Present, then take input from the host, waiting at most timeoutMs
// (negative: until something arrives).
bool Pump(int timeoutMs);
// Ctrl-Break pending: throws CtrlBreak. The window to be closed: the
// close handler runs (without one, it counts as Ctrl-Break).
void CheckBreak();
void OnClose(void (*handler)());

}  // namespace Console
