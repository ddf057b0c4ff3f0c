#include "console/Startup.h"
#include "console/core/ProgramEnd.h"
#include "console/host/terminal/TerminalHost.h"
#include "shell/StartUp.h"

int main() {
    auto host = MakeTerminalHost();
    StartProgramConsole(*host);
    return RunProgram([&] { return RunEditor(); });
}
