/*
 * Hands the command line to LaunchProgram with setup's usage text and options, and returns its
 * result as the exit code; RunSetup does the work, given the program's folders.
 */
#include "console/EditorFolder.h"
#include "console/launch/ProgramLaunch.h"
#include "setup/SetupFlow.h"

namespace {

constexpr ProgramOption kOptions[] = {kWindowOption, kCp437Option, kDirOption};

constexpr ProgramUsage kUsage{
    "setup",
    "Writes VEX.CFG in the editor's folder (the current one, or the one --dir or\n"
    "VEX_DIR names): the directory of LORD's files and the editor's 16 colours.",
    kOptions,
    "vex-setup",  // installed as vex-setup
};

}  // namespace

int main(int argc, char** argv) {
    return LaunchProgram(kUsage, argc, argv, [](const ProgramFolders& folders) { return RunSetup(folders); });
}
