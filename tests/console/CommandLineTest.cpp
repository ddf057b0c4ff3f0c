/*
 * Feeds argument lists to ReadCommandLine and compares the exit code, the reply text and the
 * option values that come back. Read turns a list of strings into an argv for the sample program
 * in kUsage, and one table holds the inputs with their expected results. An empty exit code stands
 * for a program that goes on running, and its reply is empty too.
 */
#include "console/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The third member names the value that --dir takes. --mono has none, so --mono=1 is refused as an
// unknown argument.
constexpr ProgramOption kOwn[] = {{"--mono", "draw without colours"}, {"--dir", "work in DIR", "DIR"}};
constexpr ProgramUsage kUsage{"demo", "Shows how the usage reads.", kOwn};

// The strings behind argv die when Read returns, while the test looks at the result afterwards, so
// a result pointing into argv would dangle.
CommandLine Read(std::vector<std::string> arguments) {
    // No null pointer closes this array, so the reader has to stop at the count.
    std::vector<char*> argv{const_cast<char*>("demo")};
    for (std::string& a : arguments) argv.push_back(a.data());
    return ReadCommandLine(kUsage, static_cast<int>(argv.size()), argv.data());
}

// --help and --version are not in kOwn; the reader adds them. The descriptions line up two spaces
// behind the longest entry, here --version and "--dir DIR" with nine characters each.
const std::string kHelp =
    "usage: demo [--mono] [--dir DIR] [--help] [--version]\n"
    "Shows how the usage reads.\n"
    "\n"
    "  --mono     draw without colours\n"
    "  --dir DIR  work in DIR\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The manual page demo(1) tells more.\n";

// --help wins over --version, and a wrong argument wins over both. --dir takes the next argument
// even if it looks like an option, and the last --dir counts.
TEST(CommandLine, EndsTheProgramOnlyWhenAskedOrWhenItCannotTell) {
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> exitCode;
        std::string reply;
        bool mono;
        std::optional<std::string> dir = std::nullopt;
    } cases[] = {
        {{}, std::nullopt, "", false},
        {{"--mono"}, std::nullopt, "", true},
        {{"--mono", "--mono"}, std::nullopt, "", true},
        {{"--help"}, 0, kHelp, false},
        {{"--mono", "--help"}, 0, kHelp, true},
        {{"--version"}, 0, "demo (Vexillum) " VEX_VERSION "\n", false},
        {{"--version", "--help"}, 0, kHelp, false},
        {{"-h"}, kExitUsage, "demo: unknown argument '-h'\n" + kHelp, false},
        {{"--help", "x"}, kExitUsage, "demo: unknown argument 'x'\n" + kHelp, false},
        {{"--mono", ""}, kExitUsage, "demo: unknown argument ''\n" + kHelp, false},
        {{"--Help"}, kExitUsage, "demo: unknown argument '--Help'\n" + kHelp, false},
        {{"--help=1"}, kExitUsage, "demo: unknown argument '--help=1'\n" + kHelp, false},
        {{"--dir", "a b"}, std::nullopt, "", false, "a b"},
        {{"--dir=/x", "--mono", "--dir", "y"}, std::nullopt, "", true, "y"},
        {{"--dir", "--mono"}, std::nullopt, "", false, "--mono"},
        {{"--dir"}, kExitUsage, "demo: option '--dir' needs a DIR\n" + kHelp, false},
        {{"--dir="}, kExitUsage, "demo: option '--dir' needs a DIR\n" + kHelp, false},
        {{"--dir", ""}, kExitUsage, "demo: option '--dir' needs a DIR\n" + kHelp, false},
        {{"--mono=1"}, kExitUsage, "demo: unknown argument '--mono=1'\n" + kHelp, false},
    };
    for (const auto& c : cases) {
        const CommandLine line = Read(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(line.exitCode, c.exitCode) << shown;
        EXPECT_EQ(line.reply, c.reply) << shown;
        EXPECT_EQ(line.Has("--mono"), c.mono) << shown;
        EXPECT_EQ(line.Value("--dir"), c.dir) << shown;
    }
}

}  // namespace
