// The terminal host in a real pseudo-terminal: whichever way the program
// ends, the terminal's modes, screen and colours come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "tests/support/PrintableBytes.h"
#include "tests/support/PtyRunner.h"

namespace {

constexpr const char* kProbe = "terminal_probe";
constexpr std::string_view kLeaveAltScreen = "\x1b[?1049l";

constexpr std::string_view kPaletteBack = "\x1b]104\x1b\\";

// The colours a terminal that takes OSC 4 answers for its slots, slot 1
// set by the sysop beforehand.
std::vector<std::string> AnsweredSlots() {
    std::vector<std::string> slots;
    for (int slot = 0; slot < 16; ++slot) {
        char answer[32];
        std::snprintf(answer, sizeof answer, "rgb:%04x/0000/ffff", slot * 0x1111);
        slots.push_back(slot == 1 ? "rgb:1212/3434/5656" : answer);
    }
    return slots;
}

// The terminals the ways out are tried in: xterm has 16 colours, so its
// colour slots are programmed and must be given back; one that answers the
// slot queries is shown in its slots even with 256 colours and gets exactly
// its answered colours back.
struct TermCase {
    const char* term;
    bool programsSlots;
    bool answers = false;
};
constexpr TermCase kTerms[] = {
    {"xterm-256color", false}, {"xterm", true}, {"xterm-256color", true, true}, {"xterm", true, true}};

std::string PaletteBackFor(const TermCase& term) {
    if (!term.answers) return std::string(term.programsSlots ? kPaletteBack : "");
    std::string back;
    std::vector<std::string> slots = AnsweredSlots();
    for (size_t slot = 0; slot < slots.size(); ++slot)
        back += "\x1b]4;" + std::to_string(slot) + ";" + slots[slot] + "\x1b\\";
    return back;
}

// Every switch-off the terminal gets, in the order they must come.
std::vector<std::string> ModesOffFor(const TermCase& term) {
    std::vector<std::string> off = {"\x1b[0m"};
    if (term.programsSlots) off.push_back(PaletteBackFor(term));
    off.insert(off.end(),
               {"\x1b[?25h", "\x1b[?1006l", "\x1b[?1003l", "\x1b[?1002l", "\x1b[>4m", std::string(kLeaveAltScreen)});
    return off;
}

PtyOptions OnTerm(const TermCase& term, PtyOptions options = {}) {
    options.term = term.term;
    if (term.answers) options.paletteSlots = AnsweredSlots();
    return options;
}

// The first frame does not wait for the answers to the start-up queries:
// the tests act once they are in, when the keys' and mouse modes are on and
// the slots, where the terminal takes them, programmed.
bool Answered(PtyRunner& run, const TermCase& term = kTerms[0]) {
    return run.WaitFor([&](const VtermScreen& s) {
        return s.Contains("READY") && s.MouseMode() != 0 &&
               (!term.programsSlots || run.Output().find(";rgb:") != std::string::npos);
    });
}

// The switch-offs come after the last frame in order, and after them only
// what is allowed: the input drain's query and the program's last words.
void ExpectRestored(const PtyRunner& run, std::string_view lastWords, const TermCase& term = kTerms[0]) {
    const std::string& out = run.Output();
    ASSERT_NE(out.rfind("READY"), std::string::npos) << Printable(out);
    // Slots are programmed once answered, or never; the frames from then on
    // use the 16 colours they are shown in.
    const size_t slots = out.find(";rgb:");
    EXPECT_EQ(slots != std::string::npos, term.programsSlots) << Printable(out);
    if (term.programsSlots) {
        EXPECT_EQ(out.find("\x1b[38;5;", slots), std::string::npos) << Printable(out);
    } else {
        EXPECT_NE(out.find("\x1b[38;5;"), std::string::npos) << Printable(out);
    }
    size_t at = std::max(out.rfind("READY"), term.programsSlots ? slots : 0);
    EXPECT_EQ(out.find(kPaletteBack) != std::string::npos, term.programsSlots && !term.answers) << Printable(out);
    for (const std::string& off : ModesOffFor(term)) {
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

// xterm shows a slot's new colour only in cells drawn after the change: the
// first frame, drawn while the slots were asked, is drawn again after them.
TEST(TerminalRestoreTest, TheFirstFrameIsDrawnAgainOnceTheSlotsAreProgrammed) {
    for (const TermCase& term : kTerms) {
        if (!term.programsSlots) continue;
        SCOPED_TRACE(testing::Message() << term.term << (term.answers ? " answering" : ""));
        PtyRunner run(kProbe, OnTerm(term));
        ASSERT_TRUE(Answered(run, term)) << Printable(run.Output());
        ASSERT_TRUE(run.WaitFor([&](const VtermScreen&) {
            const size_t slots = run.Output().find(";rgb:");
            return run.Output().find("READY", slots) != std::string::npos;
        })) << Printable(run.Output());
        run.Signal(SIGTERM);
        ASSERT_TRUE(run.WaitForExit());
    }
}

struct SignalCase {
    int sig;
    const char* name;
};

TEST(TerminalRestoreTest, EndingAndCrashSignalsRestoreAndKeepTheirDefaultAction) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    for (const TermCase& term : kTerms) {
        for (SignalCase c : {SignalCase{SIGTERM, "TERM"}, SignalCase{SIGHUP, "HUP"}, SignalCase{SIGINT, "INT"},
                             SignalCase{SIGQUIT, "QUIT"}, SignalCase{SIGSEGV, "SEGV"}, SignalCase{SIGABRT, "ABRT"}}) {
            SCOPED_TRACE(testing::Message() << term.term << (term.answers ? " answering " : " ") << c.name);
            PtyOptions options;
            // In the sanitizer build its own crash handler would be the
            // earlier handler and take the signal after the restore.
            options.environment = {"ASAN_OPTIONS=handle_segv=0:handle_abort=0"};
            PtyRunner run(kProbe, OnTerm(term, options));
            ASSERT_TRUE(Answered(run, term)) << Printable(run.Output());
            EXPECT_TRUE(run.Screen().AltScreen());
            EXPECT_FALSE((run.CurrentTermios().c_lflag & ICANON));
            run.Signal(c.sig);
            ASSERT_TRUE(run.WaitForExit());
            EXPECT_EQ(run.TermSignal(), c.sig);
            ExpectRestored(run, "", term);
        }
    }
}

TEST(TerminalRestoreTest, HandlersInstalledBeforeUsComeBackAndGetTheirSignal) {
    PtyOptions options;
    options.arguments = {"--own-handlers"};
    {
        SCOPED_TRACE("SIGTERM in screen mode: restored, then the earlier handler");
        PtyRunner run(kProbe, OnTerm(kTerms[1], options));
        ASSERT_TRUE(Answered(run, kTerms[1])) << Printable(run.Output());
        run.Signal(SIGTERM);
        ASSERT_TRUE(run.WaitForExit());
        EXPECT_EQ(run.ExitCode(), 7);
        ExpectRestored(run, "own handler\r\n", kTerms[1]);
    }
    {
        SCOPED_TRACE("screen mode ended: every earlier handler is back");
        PtyRunner run(kProbe, options);
        ASSERT_TRUE(Answered(run)) << Printable(run.Output());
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
    for (const TermCase& term : kTerms) {
        for (KeyCase c : {KeyCase{"q", 0, ""}, KeyCase{"\x1b", 27, ""}, KeyCase{"\x03", 255, "^C\r\n"},
                          KeyCase{"e", 5, "Runtime error 5: probe\r\n"}}) {
            SCOPED_TRACE(testing::Message() << term.term << (term.answers ? " answering " : " ") << Printable(c.keys));
            PtyRunner run(kProbe, OnTerm(term));
            ASSERT_TRUE(Answered(run, term)) << Printable(run.Output());
            run.Send(c.keys);
            ASSERT_TRUE(run.WaitForExit());
            EXPECT_EQ(run.ExitCode(), c.exitCode);
            ExpectRestored(run, c.lastWords, term);
        }
    }
}

TEST(TerminalRestoreTest, APaletteChangeReachesTheTerminalsSlotAtOnce) {
    for (const TermCase& term : {kTerms[1], kTerms[2]}) {
        SCOPED_TRACE(testing::Message() << term.term << (term.answers ? " answering" : ""));
        PtyRunner run(kProbe, OnTerm(term));
        ASSERT_TRUE(Answered(run, term)) << Printable(run.Output());
        // The probe sets entry 1 (blue, ANSI slot 4) to 10, 20, 30 on "p".
        constexpr std::string_view kBlueSlot = "\x1b]4;4;rgb:28/51/79\x1b\\";
        run.Send("p");
        ASSERT_TRUE(run.WaitFor([&](const VtermScreen&) { return run.Output().find(kBlueSlot) != std::string::npos; }))
            << Printable(run.Output());
        run.Signal(SIGTERM);
        ASSERT_TRUE(run.WaitForExit());
        EXPECT_GT(run.Output().rfind(PaletteBackFor(term)), run.Output().find(kBlueSlot));
    }
}

TEST(TerminalRestoreTest, KittyKeyboardIsPushedOnTheAlternateScreenAndPoppedBeforeLeavingIt) {
    PtyOptions options;
    options.kittyKeyboard = true;
    PtyRunner run(kProbe, options);
    ASSERT_TRUE(Answered(run)) << Printable(run.Output());
    run.Send("\x1b[27u");  // Esc, as the protocol sends it
    ASSERT_TRUE(run.WaitForExit());
    EXPECT_EQ(run.ExitCode(), 27);
    const std::string& out = run.Output();
    // Pushed once the answers are in, on the alternate screen.
    size_t alternate = out.find("\x1b[?1049h"), asked = out.find("\x1b[c"), push = out.find("\x1b[>1u");
    ASSERT_NE(push, std::string::npos) << Printable(out);
    EXPECT_LT(alternate, push) << Printable(out);
    EXPECT_LT(asked, push) << Printable(out);
    EXPECT_LT(out.find("READY"), push) << "the first frame waited for the answers";
    EXPECT_NE(out.find("\x1b[<u\x1b[H\x1b[2J\x1b[?1049l"), std::string::npos) << Printable(out);
    EXPECT_EQ(out.find("\x1b[>4;2m"), std::string::npos) << "modifyOtherKeys as well as kitty";
    EXPECT_TRUE(run.TermiosRestored());
}

TEST(TerminalRestoreTest, PointerReportsMoveTheInvertedPointerCell) {
    PtyRunner run(kProbe);
    ASSERT_TRUE(Answered(run)) << Printable(run.Output());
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
    for (const TermCase& term : {kTerms[1], kTerms[2]}) {
        SCOPED_TRACE(testing::Message() << term.term << (term.answers ? " answering" : ""));
        PtyRunner run(kProbe, OnTerm(term));
        ASSERT_TRUE(Answered(run, term)) << Printable(run.Output());
        run.Signal(SIGTSTP);
        run.ReadFor(300);
        EXPECT_TRUE(run.TermiosRestored());
        EXPECT_FALSE(run.Screen().AltScreen());
        std::string back = PaletteBackFor(term);
        size_t givenBack = run.Output().rfind(back);
        ASSERT_NE(givenBack, std::string::npos) << Printable(run.Output());
        run.Signal(SIGCONT);
        ASSERT_TRUE(run.WaitForText("READY")) << run.Screen().Text();
        EXPECT_TRUE(run.Screen().AltScreen());
        EXPECT_NE(run.Output().find(";rgb:", givenBack + back.size()), std::string::npos) << "slots programmed again";
        EXPECT_FALSE((run.CurrentTermios().c_lflag & ICANON));
        run.Send("q");
        ASSERT_TRUE(run.WaitForExit());
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_TRUE(run.TermiosRestored());
    }
}

}  // namespace
