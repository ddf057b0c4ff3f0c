#include "console/core/Console.h"

#include <cassert>

#include "console/core/ProgramEnd.h"

namespace {

Host* host = nullptr;
Display display;
Keyboard keyboard;
MouseDriver mouse;

// The adapter's power-on palette for entries 0..63 (the EGA rule); the rest black.
void StandardPalette(Display& d) {
    d.palette.fill(0);
    for (int n = 0; n < 64; ++n) {
        auto bit = [n](int b) { return (n >> b) & 1; };
        d.palette[n * 3 + 0] = static_cast<uint8_t>(42 * bit(2) + 21 * bit(5));
        d.palette[n * 3 + 1] = static_cast<uint8_t>(42 * bit(1) + 21 * bit(4));
        d.palette[n * 3 + 2] = static_cast<uint8_t>(42 * bit(0) + 21 * bit(3));
    }
}

}  // namespace

namespace Console {

void Attach(Host& h) {
    host = &h;
    display = Display{};
    for (int i = 0; i < Display::kCellBufferBytes; i += 2) {
        display.cells[i] = ' ';
        display.cells[i + 1] = 7;
    }
    StandardPalette(display);
    display.rows = h.Rows();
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
    CheckBreak();
    return arrived;
}

void CheckBreak() {
    if (keyboard.BreakPending()) {
        keyboard.ClearBreak();
        throw CtrlBreak{};
    }
}

}  // namespace Console
