#pragma once
// Waiting for a window's next event. On X the wait is on the X connection
// itself, and SDL is asked for events only once the server has sent some
// (or SDL or Xlib hold some already): SDL's own wait has Xlib try to read
// the connection over a dozen times each time it wakes, every try finding
// nothing while the window only blinks. Elsewhere it is SDL's own wait.
#include <SDL.h>

class WindowEventWait {
public:
    explicit WindowEventWait(SDL_Window* window);

    // Takes the next event, waiting at most timeoutMs for one (-1: no limit).
    bool Next(SDL_Event& event, int timeoutMs);

private:
    void* xDisplay_ = nullptr;  // the window's X display, on X
    int xConnection_ = -1;
};
