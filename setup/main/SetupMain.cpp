#include "console/launch/ProgramLaunch.h"
#include "setup/SetupFlow.h"

namespace {

constexpr ProgramOption kOptions[] = {kWindowOption};

constexpr ProgramUsage kUsage{
    "setup",
    "Writes VEX.CFG in the current folder: the directory of LORD's files and the\n"
    "editor's 16 colours.",
    kOptions,
};

}  // namespace

int main(int argc, char** argv) {
    return LaunchProgram(kUsage, argc, argv, [] { return RunSetup(); });
}
