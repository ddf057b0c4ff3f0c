#include "console/core/ProgramEnd.h"

#include <cstdio>
#include <new>

#include "console/core/Console.h"
#include "console/core/VisibleText.h"

namespace {

int Report(int number, const std::string& detail) {
    Console::CurrentHost().Restore();
    std::fprintf(stderr, "Runtime error %d: %s\n", number, VisibleText(detail).c_str());
    std::fflush(stderr);
    return number;
}

}  // namespace

int RunProgram(const std::function<int()>& body) {
    try {
        return body();
    } catch (const RunTimeError& e) {
        return Report(e.Number(), e.what());
    } catch (const std::bad_alloc&) {
        return Report(kErrorOutOfMemory, "out of memory");
    } catch (const CtrlBreak&) {
        // The terminal comes back first, so "^C" lands on the user's own screen.
        Console::CurrentHost().Restore();
        std::fputs("^C\n", stdout);
        std::fflush(stdout);
        return 255;
    }
}
