// The traits read from compiled terminfo entries of our own, found through
// TERMINFO as the library finds a user's entries.
#include "console/host/terminal/Terminfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TestDirectory.h"

namespace {

// The raw string keeps \E as two characters, so tic turns it into the escape byte. RGB and Tc are
// extended names, not standard capabilities. Colours 0x1000000 is 16777216, which is 1 << 24.
constexpr const char* kEntries = R"(vex-basic|eight colours and xterm's mouse reports,
	colors#8, kmous=\E[M,
vex-sgr|256 colours and SGR mouse reports,
	colors#256, kmous=\E[<,
vex-rgb|the RGB flag,
	colors#256, RGB,
vex-tc|tmux's Tc flag,
	colors#256, Tc,
vex-direct|colours enough for 24 bits,
	colors#0x1000000,
vex-locator|a mouse key of another protocol,
	colors#8, kmous=\E[&w,
vex-plain|no colours and no mouse key,
	cols#80,
vex-rep|xterm's repeat,
	colors#8, rep=%p1%c\E[%p2%{1}%-%db,
)";

// Points TERMINFO at a directory of the entries above while the test runs.
class TerminfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes at the end of this statement, so the source is fully on disk
        // before tic opens it.
        std::ofstream(dir_ / "entries.src") << kEntries;
        // Without -x tic would drop the extended names RGB and Tc, and the entries that depend on
        // them would lose their flag.
        std::string tic = "tic -x -o '" + dir_.Path() + "' '" + (dir_ / "entries.src") + "' 2>&1";
        ASSERT_EQ(std::system(tic.c_str()), 0) << tic;
        // The old value is copied because setenv may invalidate the pointer from getenv. The flag
        // tells a TERMINFO that was unset from one that was set but empty, so TearDown can put
        // either back.
        const char* previous = std::getenv("TERMINFO");
        if (previous) previous_ = previous;
        hadPrevious_ = previous != nullptr;
        setenv("TERMINFO", dir_.Path().c_str(), 1);
    }
    void TearDown() override {
        if (hadPrevious_) {
            setenv("TERMINFO", previous_.c_str(), 1);
        } else {
            unsetenv("TERMINFO");
        }
    }

private:
    TestDirectory dir_;
    std::string previous_;
    bool hadPrevious_ = false;
};

struct EntryCase {
    const char* term;
    TerminfoFacts facts;
};

TEST_F(TerminfoTest, ColoursDirectColourAndTheMouseKeyAreRead) {
    // Fields left out of an initialiser keep their defaults, and all four are compared. An unknown
    // name and an empty one are therefore expected to read as an entry without any of these
    // traits.
    const EntryCase cases[] = {
        {"vex-basic", {.colours = 8, .xtermMouse = true}},
        {"vex-sgr", {.colours = 256, .xtermMouse = true}},
        {"vex-rgb", {.colours = 256, .directColour = true}},
        {"vex-tc", {.colours = 256, .directColour = true}},
        {"vex-direct", {.colours = 1 << 24, .directColour = true}},
        {"vex-locator", {.colours = 8, .xtermMouse = false}},
        {"vex-plain", {}},
        {"vex-rep", {.colours = 8, .repeat = true}},
        {"vex-no-such-terminal", {}},
        {"", {}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.term);
        TerminfoFacts read = ReadTerminfo(c.term);
        EXPECT_EQ(read.colours, c.facts.colours);
        EXPECT_EQ(read.directColour, c.facts.directColour);
        EXPECT_EQ(read.xtermMouse, c.facts.xtermMouse);
        EXPECT_EQ(read.repeat, c.facts.repeat);
    }
}

}  // namespace
