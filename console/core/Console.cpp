/*
 * Holds the program's single console state and passes it to and from the attached host. Attach
 * must run before the functions that use the host, since they go through its pointer.
 */
#include "console/core/Console.h"

#include <cassert>

#include "console/core/ProgramEnd.h"

namespace {

Host* host = nullptr;
void (*closeHandler)() = nullptr;
Display display;
Keyboard keyboard;
MouseDriver mouse;

}  // namespace

namespace Console {

void Attach(Host& h) {
    host = &h;
    display = Display{};
    for (int i = 0; i < Display::kCellBufferBytes; i += 2) {
        display.cells[i] = ' ';
        display.cells[i + 1] = 7;
    }
    display.palette = EgaPalette();
    display.rows = h.Rows();
    // Runs after the defaults are set, so the host can replace them.
    h.PowerOn(display);
    keyboard.Reset();
    mouse = MouseDriver{};
}

Host& CurrentHost() {
    assert(host != nullptr);
    return *host;
}

Display& Vga() { return display; }
Keyboard& Keys() { return keyboard; }
MouseDriver& MouseHw() { return mouse; }

void ScreenOperation() {
    if (!host->InScreenMode()) host->EnterScreenMode();
}

void Present() {
    if (host->InScreenMode()) host->Present(display, mouse);
}

bool Pump(int timeoutMs) {
    Present();
    bool arrived = host->Pump(timeoutMs, keyboard, mouse);
    // Input just delivered may hold a break or close request, which is acted on before the caller
    // sees a result.
    CheckBreak();
    return arrived;
}

void OnClose(void (*handler)()) { closeHandler = handler; }

void CheckBreak() {
    if (keyboard.ClosePending()) {
        // Cleared before the handler or the throw, so one request is not acted on again at the
        // next check.
        keyboard.ClearClose();
        if (closeHandler == nullptr) throw CtrlBreak{};
        closeHandler();
    }
    if (keyboard.BreakPending()) {
        keyboard.ClearBreak();
        throw CtrlBreak{};
    }
}

}  // namespace Console
