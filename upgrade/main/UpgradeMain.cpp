#include "console/Startup.h"
#include "console/core/ProgramEnd.h"
#include "console/host/terminal/TerminalHost.h"
#include "upgrade/Upgrade.h"

int main() {
    auto host = MakeTerminalHost();
    StartProgramConsole(*host);
    return RunProgram([&] { return RunUpgrade(); });
}
