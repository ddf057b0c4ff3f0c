#include "console/launch/ProgramLaunch.h"
#include "upgrade/Upgrade.h"

namespace {

constexpr ProgramUsage kUsage{
    "upgrade",
    "Rewrites a VEX.CFG of the older 137-byte layout, in the current folder, in\n"
    "the current layout.",
};

}  // namespace

int main(int argc, char** argv) {
    return LaunchProgram(kUsage, argc, argv, [] { return RunUpgrade(); });
}
