#include "console/host/window/WindowEventWait.h"

#include <SDL_syswm.h>
#include <poll.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

WindowEventWait::WindowEventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        xDisplay_ = info.info.x11.display;
        xConnection_ = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

bool WindowEventWait::Next(SDL_Event& event, int timeoutMs) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (xDisplay_ != nullptr) {
        auto* display = static_cast<::Display*>(xDisplay_);
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) return true;
        // What Xlib read while waiting for an answer (a picture's sync) is
        // in its queue, not on the connection.
        if (XEventsQueued(display, QueuedAlready) == 0) {
            XFlush(display);
            pollfd connection{xConnection_, POLLIN, 0};
            // Interrupted by a signal, SDL is asked all the same.
            if (poll(&connection, 1, timeoutMs) == 0) return false;
        }
        return SDL_PollEvent(&event) == 1;
    }
#endif
    return SDL_WaitEventTimeout(&event, timeoutMs) == 1;
}
