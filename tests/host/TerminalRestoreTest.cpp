// The terminal host in a real pseudo-terminal: whichever way the program
// ends, the terminal's modes, screen and colours come back.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>

#include "tests/support/PtyRunner.h"

namespace {

constexpr const char* kProbe = "terminal_probe";
constexpr std::string_view kLeaveAltScreen = "\x1b[?1049l";

// Every switch-off that xterm-256color gets, in the order they must come.
constexpr std::string_view kModesOff[] = {"\x1b[0m", "\x1b[?25h", "\x1b[?1006l", "\x1b[?1003l",
                                          "\x1b[?1002l", "\x1b[>4m", kLeaveAltScreen};

std::string Printable(std::string_view bytes) {
    std::string out;
    for (char c : bytes) out += c == '\x1b' ? std::string("\\e") : std::string(1, c);
    return out;
}

// The switch-offs come after the last frame in order, and after them only
// what is allowed: the input drain's query and the program's last words.
void ExpectRestored(const PtyRunner& run, std::string_view lastWords) {
    const std::string& out = run.Output();
    size_t at = out.rfind("READY");
    ASSERT_NE(at, std::string::npos) << Printable(out);
    for (std::string_view off : kModesOff) {
        size_t found = out.find(off, at);
        ASSERT_NE(found, std::string::npos) << "missing " << Printable(off) << " in " << Printable(out.substr(at));
        at = found + off.size();
    }
    std::string rest = out.substr(at);
    if (rest.starts_with("\x1b[6n")) rest.erase(0, 4);
    EXPECT_EQ(rest, lastWords) << Printable(out.substr(out.rfind("READY")));
    EXPECT_TRUE(run.TermiosRestored());
    termios now = run.CurrentTermios();
    EXPECT_TRUE((now.c_lflag & ICANON) && (now.c_lflag & ECHO));
    EXPECT_FALSE(run.Screen().AltScreen());
    EXPECT_TRUE(run.Screen().CursorVisible());
    EXPECT_EQ(run.Screen().MouseMode(), 0);
}

struct SignalCase {
    int sig;
    const char* name;
};

TEST(TerminalRestoreTest, EndingAndCrashSignalsRestoreAndKeepTheirDefaultAction) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    for (SignalCase c : {SignalCase{SIGTERM, "TERM"}, SignalCase{SIGHUP, "HUP"}, SignalCase{SIGINT, "INT"},
                         SignalCase{SIGQUIT, "QUIT"}, SignalCase{SIGSEGV, "SEGV"}, SignalCase{SIGABRT, "ABRT"}}) {
        SCOPED_TRACE(c.name);
        PtyRunner run(kProbe);
        ASSERT_TRUE(run.WaitForText("READY")) << run.Screen().Text();
        EXPECT_TRUE(run.Screen().AltScreen());
        EXPECT_FALSE((run.CurrentTermios().c_lflag & ICANON));
        run.Signal(c.sig);
        ASSERT_TRUE(run.WaitForExit());
        EXPECT_EQ(run.TermSignal(), c.sig);
        ExpectRestored(run, "");
    }
}

TEST(TerminalRestoreTest, HandlersInstalledBeforeUsComeBackAndGetTheirSignal) {
    PtyOptions options;
    options.arguments = {"--own-handlers"};
    {
        SCOPED_TRACE("SIGTERM in screen mode: restored, then the earlier handler");
        PtyRunner run(kProbe, options);
        ASSERT_TRUE(run.WaitForText("READY")) << run.Screen().Text();
        run.Signal(SIGTERM);
        ASSERT_TRUE(run.WaitForExit());
        EXPECT_EQ(run.ExitCode(), 7);
        ExpectRestored(run, "own handler\r\n");
    }
    {
        SCOPED_TRACE("screen mode ended: every earlier handler is back");
        PtyRunner run(kProbe, options);
        ASSERT_TRUE(run.WaitForText("READY")) << run.Screen().Text();
        run.Send("r");
        ASSERT_TRUE(run.WaitForExit());
        EXPECT_EQ(run.ExitCode(), 0);
        ExpectRestored(run, "handlers back\r\n");
    }
}

struct KeyCase {
    const char* keys;
    int exitCode;
    const char* lastWords;
};

TEST(TerminalRestoreTest, ProgramEndsRestoreBeforeTheLastWords) {
    for (KeyCase c : {KeyCase{"q", 0, ""}, KeyCase{"\x1b", 27, ""}, KeyCase{"\x03", 255, "^C\r\n"},
                      KeyCase{"e", 5, "Runtime error 5: probe\r\n"}}) {
        SCOPED_TRACE(Printable(c.keys));
        PtyRunner run(kProbe);
        ASSERT_TRUE(run.WaitForText("READY")) << run.Screen().Text();
        run.Send(c.keys);
        ASSERT_TRUE(run.WaitForExit());
        EXPECT_EQ(run.ExitCode(), c.exitCode);
        ExpectRestored(run, c.lastWords);
    }
}

TEST(TerminalRestoreTest, KittyKeyboardIsPushedOnTheAlternateScreenAndPoppedBeforeLeavingIt) {
    PtyOptions options;
    options.kittyKeyboard = true;
    PtyRunner run(kProbe, options);
    ASSERT_TRUE(run.WaitForText("READY"));
    run.Send("\x1b[27u");  // Esc, as the protocol sends it
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(run.ExitCode(), 27);
    const std::string& out = run.Output();
    EXPECT_NE(out.find("\x1b[?1049h\x1b[>1u"), std::string::npos) << Printable(out);
    EXPECT_NE(out.find("\x1b[<u\x1b[?1049l"), std::string::npos) << Printable(out);
    EXPECT_EQ(out.find("\x1b[>4;2m"), std::string::npos) << "modifyOtherKeys as well as kitty";
    EXPECT_TRUE(run.TermiosRestored());
}

TEST(TerminalRestoreTest, PointerReportsMoveTheInvertedPointerCell) {
    PtyRunner run(kProbe);
    ASSERT_TRUE(run.WaitForText("READY"));
    // Grey on black inverted is black on grey.
    auto pointerAt = [](int column, int row) {
        return [column, row](const VtermScreen& s) {
            return s.Cell(column, row).background.red > 100 && s.Cell(column, row).foreground.red < 50;
        };
    };
    ASSERT_TRUE(run.WaitFor(pointerAt(1, 1))) << "pointer starts at the top-left cell";
    run.Send("\x1b[<35;10;5M");  // motion, no button, over column 10 row 5
    ASSERT_TRUE(run.WaitFor(pointerAt(10, 5)));
    EXPECT_FALSE(pointerAt(1, 1)(run.Screen()));
    EXPECT_EQ(run.Screen().MouseMode(), 3);
    run.Send("q");
    ASSERT_TRUE(run.WaitForExit());
}

TEST(TerminalRestoreTest, TooSmallTerminalIsToldTheSizeAndComesBackWhenLargeEnough) {
    PtyOptions options;
    options.columns = 60;
    PtyRunner run(kProbe, options);
    ASSERT_TRUE(run.WaitForText("Please make the terminal at least 80 x 25")) << run.Screen().Text();
    EXPECT_FALSE(run.Screen().Contains("READY"));
    run.Resize(25, 80);
    ASSERT_TRUE(run.WaitForText("READY")) << run.Screen().Text();
    EXPECT_FALSE(run.Screen().Contains("Please make"));
    run.Send("q");
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(run.ExitCode(), 0);
}

TEST(TerminalRestoreTest, StopGivesTheTerminalBackAndContinueTakesItAgain) {
    PtyRunner run(kProbe);
    ASSERT_TRUE(run.WaitForText("READY"));
    run.Signal(SIGTSTP);
    run.ReadFor(300);
    EXPECT_TRUE(run.TermiosRestored());
    EXPECT_FALSE(run.Screen().AltScreen());
    run.Signal(SIGCONT);
    ASSERT_TRUE(run.WaitForText("READY")) << run.Screen().Text();
    EXPECT_TRUE(run.Screen().AltScreen());
    EXPECT_FALSE((run.CurrentTermios().c_lflag & ICANON));
    run.Send("q");
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(run.ExitCode(), 0);
    EXPECT_TRUE(run.TermiosRestored());
}

}  // namespace
