/*
 * The program's entry, with two ways on. Arguments that IsCommandLine takes for a command are run
 * without the editor and give the exit code; otherwise LaunchProgram gets the usage text and
 * options, and its callback passes the program folders to RunEditor.
 */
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
    // Tested before LaunchProgram, so a command never reaches the editor.
    if (IsCommandLine(argc, argv)) return WithStandardOutputClosed(RunCommandLine(argc, argv));
    const std::string purpose =
        "Edits LORD's players, monsters, menus, mail and more of its data. Run it\n"
        "in the editor's folder, which holds VEX.CFG (" +
        ProgramName("setup") +
        " writes it), or name that\n"
        "folder with --dir or VEX_DIR. With a command it works without a screen:\n"
        "VEX players|monsters|weapons|armour|masters|menus|lines|mail|check|\n"
        "versions|restore (VEX help COMMAND).";
    const ProgramUsage usage{"VEX", purpose, kOptions};
    return LaunchProgram(usage, argc, argv, [](const ProgramFolders& folders) { return RunEditor(folders); });
}
