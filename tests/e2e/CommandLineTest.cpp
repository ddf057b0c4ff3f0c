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

// VEX as a script runs it: the exit statuses, and a standard output that
// takes nothing (a full disk) as a failure with its reason.
TEST(ProgramCommandLine, CommandsExitAsScriptsExpect) {
    TestDirectory dir;
    const std::string demo = dir / "demo";
    ASSERT_EQ(RunWithoutTerminal("make-demo", dir.Path(), {demo}).exitCode, 0);
    const struct {
        std::vector<std::string> words;
        int code;
    } cases[] = {
        {{"players", "list"}, 0},
        {{"-h"}, 0},
        {{"help", "mail", "send"}, 0},
        {{"check"}, 0},
        {{"frob"}, 2},
        {{"players"}, 2},
        {{"players", "show", "Nobody"}, 1},
        {{"versions", "SCORES.DAT"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words.front());
        const ProgramRun run = RunWithoutTerminal("VEX", demo, c.words);
        EXPECT_EQ(run.exitCode, c.code) << run.err;
        EXPECT_EQ(run.err.empty(), c.code == 0) << run.err;
    }
    const std::string vex = std::string(VEX_BIN_DIR) + "/VEX";
    for (const std::string command : {"players export", "monsters list --format csv", "check", "help"}) {
        SCOPED_TRACE(command);
        const ProgramRun full =
            RunWithoutTerminal("/bin/sh", demo, {"-c", "exec \"$0\" " + command + " >/dev/full", vex});
        EXPECT_EQ(full.exitCode, 1);
        EXPECT_EQ(full.err, "VEX: standard output not written: No space left on device\n");
    }
    // A reader that has read enough ends the command silently.
    const ProgramRun head = RunWithoutTerminal("/bin/sh", demo, {"-c", "\"$0\" players export | head -c 1", vex});
    EXPECT_EQ(head.out, "[");
    EXPECT_EQ(head.err, "");
}

}  // namespace
