#pragma once
// A window host on SDL's offscreen driver, next to a headless console whose
// display the tests draw: no graphical display is needed.
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "console/core/Console.h"
#include "console/host/window/WindowHost.h"
#include "tests/support/HeadlessConsole.h"

class OffscreenWindow : public HeadlessConsole {
protected:
    explicit OffscreenWindow(int rows = 25) : HeadlessConsole(HeadlessOptions{rows, true, 3}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowOptions options;
        options.title = "test";
        options.rows = rows;
        options.clock = [this] { return now; };
        window = std::make_unique<WindowHost>(options);
        window->EnterScreenMode();
    }

    void Present() { window->Present(Console::Vga(), Console::MouseHw()); }
    bool Pump() { return window->Pump(0, Console::Keys(), Console::MouseHw()); }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // The window the host opened, the only one there is.
    static SDL_Window* OnlyWindow() {
        SDL_Window* found = nullptr;
        for (Uint32 id = 1; id < 10000; ++id) found = SDL_GetWindowFromID(id) ? SDL_GetWindowFromID(id) : found;
        return found;
    }

    int64_t now = 0;  // milliseconds on the window's clock
    std::unique_ptr<WindowHost> window;
};
