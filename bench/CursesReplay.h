#pragma once
// The same frames through ncurses, the way a program built on it draws them:
// the cells that changed since the last frame added to the screen, then one
// refresh. The colours are the ones the frame writer uses for the depth, so
// both show the same thing.
#include <cstdio>
#include <memory>

#include "console/core/Display.h"
#include "console/host/vt/TerminalTraits.h"

class CursesReplay {
public:
    // term names the terminfo entry; ncurses writes to out, which stays open.
    CursesReplay(const char* term, ColourDepth depth, FILE* out);
    ~CursesReplay();
    CursesReplay(const CursesReplay&) = delete;
    CursesReplay& operator=(const CursesReplay&) = delete;

    void Frame(const Display& display);

private:
    struct State;  // keeps curses.h and its macros out of this header
    std::unique_ptr<State> state_;
};
