#include "console/EditorFolder.h"
#include "console/launch/ProgramLaunch.h"
#include "shell/StartUp.h"

namespace {

constexpr ProgramOption kOptions[] = {kWindowOption, kCp437Option, kDirOption};

constexpr ProgramUsage kUsage{
    "VEX",
    "Edits LORD's players, monsters, menus and mail. Run it in the editor's\n"
    "folder, which holds VEX.CFG (setup writes it), or name that folder with\n"
    "--dir or VEX_DIR.",
    kOptions,
};

}  // namespace

int main(int argc, char** argv) {
    return LaunchProgram(kUsage, argc, argv, [] { return RunEditor(); });
}
