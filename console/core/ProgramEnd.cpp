#include "console/core/ProgramEnd.h"

#include <cstdio>

#include "console/core/Console.h"

int RunProgram(const std::function<int()>& body) {
    try {
        return body();
    } catch (const RunTimeError& e) {
        Console::CurrentHost().Restore();
        std::fprintf(stderr, "Runtime error %d: %s\n", e.Number(), e.what());
        std::fflush(stderr);
        return e.Number();
    } catch (const CtrlBreak&) {
        // The terminal comes back first, so "^C" lands on the user's own screen.
        Console::CurrentHost().Restore();
        std::fputs("^C\n", stdout);
        std::fflush(stdout);
        return 255;
    }
}
