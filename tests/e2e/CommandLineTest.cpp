// Each program answers --help and --version, and refuses what it does not
// know, before it looks at the folder or the terminal.
#include <gtest/gtest.h>

#include "tests/support/TestDirectory.h"
#include "tests/support/TestProgram.h"

namespace {

TEST(ProgramCommandLine, HelpVersionAndUnknownArguments) {
    // The programs that show a screen can show it in a window.
    const struct {
        std::string program, options;
    } programs[] = {{"VEX", "[--window] [--cp437] [--dir DIR] "},
                    {"setup", "[--window] [--cp437] [--dir DIR] "},
                    {"upgrade", "[--dir DIR] "}};
    for (const auto& [program, options] : programs) {
        SCOPED_TRACE(program);
        TestDirectory dir;
        const std::string usage = "usage: " + program + " " + options + "[--help] [--version]\n";

        const ProgramRun help = RunWithoutTerminal(program, dir.Path(), {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.out.rfind(usage, 0), 0u) << help.out;
        EXPECT_EQ(help.err, "");

        const ProgramRun version = RunWithoutTerminal(program, dir.Path(), {"--version"});
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.out, program + " (Vexillum) " VEX_VERSION "\n");

        const ProgramRun wrong = RunWithoutTerminal(program, dir.Path(), {"--version", "VEX.CFG"});
        EXPECT_EQ(wrong.exitCode, 2);
        EXPECT_EQ(wrong.out, "");
        EXPECT_EQ(wrong.err.rfind(program + ": unknown argument 'VEX.CFG'\n" + usage, 0), 0u) << wrong.err;

        const ProgramRun noFolder = RunWithoutTerminal(program, dir.Path(), {"--dir"});
        EXPECT_EQ(noFolder.exitCode, 2);
        EXPECT_EQ(noFolder.err.rfind(program + ": option '--dir' needs a DIR\n" + usage, 0), 0u) << noFolder.err;

        EXPECT_TRUE(dir.Names().empty()) << "setup writes VEX.CFG only when it runs";
    }
}

// setup without a terminal would write its screen's escape codes into the
// redirected output: it refuses as VEX does, and writes nothing.
TEST(ProgramCommandLine, SetupWithoutATerminalRefuses) {
    TestDirectory dir;
    const ProgramRun run = RunWithoutTerminal("setup", dir.Path());
    EXPECT_EQ(run.exitCode, 942 & 0xFF);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "You must have a VGA monitor to run this program.\n");
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
