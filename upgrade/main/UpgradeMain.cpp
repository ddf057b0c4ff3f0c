/*
 * Runs the upgrade as a program. LaunchProgram gets the usage text, the option list and the
 * command line, and a function that hands the folders to RunUpgrade.
 */
#include "console/EditorFolder.h"
#include "console/launch/ProgramLaunch.h"
#include "upgrade/Upgrade.h"

namespace {

constexpr ProgramOption kOptions[] = {kDirOption};

constexpr ProgramUsage kUsage{
    "upgrade",
    "Rewrites a VEX.CFG of the older 137-byte layout, in the editor's folder, in\n"
    "the current layout.",
    kOptions,
    "vex-upgrade",  // installed as vex-upgrade
};

}  // namespace

int main(int argc, char** argv) {
    return LaunchProgram(kUsage, argc, argv, [](const ProgramFolders& folders) { return RunUpgrade(folders); });
}
