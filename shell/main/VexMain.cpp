#include <string>

#include "cli/CommandLine.h"
#include "console/EditorFolder.h"
#include "console/launch/ProgramLaunch.h"
#include "files/ProgramNames.h"
#include "shell/StartUp.h"

namespace {

constexpr ProgramOption kOptions[] = {kWindowOption, kCp437Option, kDirOption};

}  // namespace

int main(int argc, char** argv) {
    if (IsCommandLine(argc, argv)) return RunCommandLine(argc, argv);
    const std::string purpose =
        "Edits LORD's players, monsters, menus and mail. Run it in the editor's\n"
        "folder, which holds VEX.CFG (" +
        ProgramName("setup") +
        " writes it), or name that folder\n"
        "with --dir or VEX_DIR. With a command it works without a screen:\n"
        "VEX players|monsters|menus|mail|check|versions|restore (VEX COMMAND --help).";
    const ProgramUsage usage{"VEX", purpose, kOptions};
    return LaunchProgram(usage, argc, argv, [](const ProgramFolders& folders) { return RunEditor(folders); });
}
