#include "console/launch/ProgramLaunch.h"
#include "shell/StartUp.h"

namespace {

constexpr ProgramOption kOptions[] = {kWindowOption};

constexpr ProgramUsage kUsage{
    "VEX",
    "Edits LORD's players, monsters, menus and mail. Run it in the folder that\n"
    "holds VEX.DAT and VEX.CFG (which setup writes).",
    kOptions,
};

}  // namespace

int main(int argc, char** argv) {
    return LaunchProgram(kUsage, argc, argv, [] { return RunEditor(); });
}
