#include "cli/CommandLine.h"
#include "console/EditorFolder.h"
#include "console/launch/ProgramLaunch.h"
#include "shell/StartUp.h"

namespace {

constexpr ProgramOption kOptions[] = {kWindowOption, kCp437Option, kDirOption};

constexpr ProgramUsage kUsage{
    "VEX",
    "Edits LORD's players, monsters, menus and mail. Run it in the editor's\n"
    "folder, which holds VEX.CFG (setup writes it), or name that folder with\n"
    "--dir or VEX_DIR. With a command it works without a screen:\n"
    "VEX players|monsters|menus|mail|check|versions|restore (VEX help COMMAND).",
    kOptions,
};

}  // namespace

int main(int argc, char** argv) {
    if (IsCommandLine(argc, argv)) return WithStandardOutputClosed(RunCommandLine(argc, argv));
    return LaunchProgram(kUsage, argc, argv, [](const ProgramFolders& folders) { return RunEditor(folders); });
}
