#include "console/launch/ProgramLaunch.h"

#include "console/Startup.h"
#include "console/core/ProgramEnd.h"
#include "console/host/terminal/TerminalHost.h"

int LaunchProgram(const ProgramUsage& usage, int argc, char** argv, const std::function<int()>& body) {
    const CommandLine line = ReadCommandLine(usage, argc, argv);
    if (line.exitCode) return PrintReply(line);
    auto host = MakeTerminalHost();
    StartProgramConsole(*host);
    return RunProgram(body);
}
