// The window host is a module of its own: a program in a terminal maps none
// of it, nor SDL, and a window asked for loads it from beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "VexSession.h"
#include "tests/support/TestDirectory.h"
#include "tests/support/TestProgram.h"

namespace {

std::string MappedFiles(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    return {std::istreambuf_iterator<char>(maps), {}};
}

class WindowModule : public VexSession {};

TEST_F(WindowModule, ATerminalProgramMapsNoWindowLibrary) {
    PtyRunner run("VEX", Options());
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    const std::string maps = MappedFiles(run.Pid());
    EXPECT_NE(maps.find("/VEX"), std::string::npos) << maps;
    EXPECT_EQ(maps.find("SDL"), std::string::npos) << maps;
    EXPECT_EQ(maps.find("window.so"), std::string::npos) << maps;
    EXPECT_EQ(maps.find("libX11"), std::string::npos) << maps;
    EXPECT_EQ(maps.find("libpng"), std::string::npos) << "loaded for a picture only\n" << maps;
    EXPECT_EQ(maps.find("libcsv"), std::string::npos) << "loaded for the command line's CSV only\n" << maps;
}

TEST(WindowModuleLoad, AWindowAskedForLoadsTheModuleOrSaysWhyNot) {
    TestDirectory dir;  // no VEX.CFG: a program that got its host says so and ends
    const struct {
        const char* driver;
        int exitCode;
        std::string out, err;
    } cases[] = {
        {"offscreen", 1, "VEX.CFG not found, please run SETUP.EXE to create.", ""},
        {"no-such-driver", 1, "", "VEX: cannot show a window: no-such-driver not available\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        const ProgramRun run =
            RunWithoutTerminal("VEX", dir.Path(), {"--window"}, {std::string("SDL_VIDEODRIVER=") + c.driver});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << run.out;
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(WindowModuleLoad, WithoutTheModuleOnlyAWindowFails) {
    // The program alone, away from the module it was built with.
    TestDirectory dir;
    const std::filesystem::path alone = std::filesystem::path(dir.Path()) / "VEX";
    std::filesystem::copy_file(std::filesystem::path(VEX_BIN_DIR) / "VEX", alone);

    const ProgramRun window =
        RunWithoutTerminal(alone.string(), dir.Path(), {"--window"}, {"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_EQ(window.out, "");
    EXPECT_EQ(window.err.rfind("VEX: cannot show a window: the window module or SDL2 is missing (", 0), 0u)
        << window.err;

    // No window asked for: only VEX.DAT is missing, said on standard error.
    const ProgramRun terminal = RunWithoutTerminal(alone.string(), dir.Path());
    EXPECT_EQ(terminal.out, "");
    EXPECT_EQ(terminal.err.rfind("VEX.DAT not found", 0), 0u) << terminal.err;
}

}  // namespace
