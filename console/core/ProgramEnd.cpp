#include "console/core/ProgramEnd.h"

#include <cstdio>
#include <new>
#include <string>

#include "console/core/Console.h"
#include "text/VisibleText.h"

namespace {

int Report(int number, const std::string& detail) {
    Host& host = Console::CurrentHost();
    host.Restore();
    // A report naming a long path would wrap in the middle of a word.
    host.ErrorReport(BrokenAtBlanks("Runtime error " + std::to_string(number) + ": " + VisibleText(detail), 80) + "\n");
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
