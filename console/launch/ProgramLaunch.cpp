#include "console/launch/ProgramLaunch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "console/EditorFolder.h"
#include "console/Startup.h"
#include "console/core/Console.h"
#include "console/core/ProgramEnd.h"
#include "console/host/terminal/TerminalHost.h"
#include "console/host/terminal/TerminalSignals.h"
#include "console/launch/WindowLoader.h"
#include "files/ProgramNames.h"
#include "saving/InterruptedSaves.h"
#include "saving/UnsavedEdits.h"
#include "text/VisibleText.h"
#include "widgets/RecoveryBox.h"

namespace {

bool OffersWindow(const ProgramUsage& usage) {
    return std::any_of(usage.options.begin(), usage.options.end(),
                       [](const ProgramOption& o) { return o.name == kWindowOption.name; });
}

// A window when asked for, or when there is no terminal to show the screen
// on but a desktop; a terminal otherwise.
std::unique_ptr<Host> MakeHost(const ProgramUsage& usage, const CommandLine& line) {
    WindowOptions options;
    options.title = std::string(usage.command) + " (Vexillum)";
    options.rows = WindowRowsFor(std::getenv("LINES"));
    if (line.Has(kWindowOption.name)) return OpenWindow(options);
    if (OffersWindow(usage) && !isatty(STDIN_FILENO) && !isatty(STDOUT_FILENO) && DisplayNamed()) {
        try {
            return OpenWindow(options);
        } catch (const WindowError&) {
            // The terminal host reports that there is no screen to show.
        }
    }
    return MakeTerminalHost();
}

}  // namespace

int LaunchProgram(const ProgramUsage& built, int argc, char** argv,
                  const std::function<int(const ProgramFolders&)>& body) {
    // Its usage and messages name the program as the user runs it.
    const std::string name = ProgramName(built.command);
    ProgramUsage usage = built;
    usage.command = name;
    const CommandLine line = ReadCommandLine(usage, argc, argv);
    if (line.exitCode) return PrintReply(line);
    // The terminal host takes it as it takes VEX_CHARSET.
    if (line.Has(kCp437Option.name)) setenv("VEX_CHARSET", "cp437", 1);
    std::string why;
    const std::optional<ProgramFolders> folders = EnterEditorFolder(line, why);
    if (!folders) {
        std::fprintf(stderr, "%s: %s\n", std::string(usage.command).c_str(), why.c_str());
        return 1;
    }
    // Before anything else may read a file that a killed save left half rewritten.
    for (const std::string& told : FinishInterruptedSaves(*folders)) std::printf("%s\n", VisibleText(told).c_str());
    std::fflush(stdout);
    std::unique_ptr<Host> host;
    try {
        host = MakeHost(usage, line);
        StartProgramConsole(*host);
        // Unsaved edits survive a dropped connection or a closed window.
        TerminalSignals::OnHangUp(PendingEdits::WriteOut);
        Console::OnClose(CloseWindowAsked);
        return RunProgram([&] { return body(*folders); });
    } catch (const WindowError& e) {
        if (host) host->Restore();
        const std::string command(usage.command);
        std::fprintf(stderr, "%s: cannot show a window: %s\n", command.c_str(), e.what());
        return 1;
    }
}
