// The drawer in a pseudo-terminal: a section of the demo's LORDTXT.DAT
// loaded, drawn on, saved as colour codes, loaded again and saved as ANSI.
#include <gtest/gtest.h>

#include "VexSession.h"

namespace {

constexpr std::string_view kF1Key = "\x1bOP";
constexpr std::string_view kCtrlLeftKey = "\x1b[1;5D";
constexpr std::string_view kRightKey = "\x1b[C";
const std::string kTrailer = std::string("@#\x1A") + "Edited Using Vexillum 1.6\r\n";

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The demo file with body as its WELCOME section, where WELCOME stands;
// every other line kept, and the trailer in place of the closing "@#".
std::string WithWelcome(const std::string& file, const std::string& body) {
    const size_t welcome = file.find("@#WELCOME\r\n");
    const size_t next = file.find("@#", welcome + 2);
    std::string rest = file.substr(next);
    EXPECT_TRUE(rest.ends_with("@#\r\n"));
    return file.substr(0, welcome) + "@#WELCOME\r\n" + body + "\r\n" + rest.substr(0, rest.size() - 4) + kTrailer;
}

class VexDrawer : public VexSession {
protected:
    // From the main menu, its third line.
    static void OpenDrawer(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        Press(run, kDownKey);
        Press(run, kDownKey);
        Press(run, "\r");
        ASSERT_TRUE(run.WaitForText("Colour")) << run.Screen().Text();
    }
    static void SaveAs(PtyRunner& run, std::string_view format, std::string_view lines) {
        Press(run, "\x1bs");
        ASSERT_TRUE(run.WaitForText("Save With (L)ORD Colour Codes, Or In (A)NSI:")) << run.Screen().Text();
        Press(run, format);
        ASSERT_TRUE(run.WaitForText("Save From Line 1 To Line:")) << run.Screen().Text();
        Press(run, lines);
        Press(run, "\r");
    }
};

TEST_F(VexDrawer, DrawsOnASectionAndSavesItAsColourCodesThenAsAnsi) {
    const std::string original = Text(Read(Lord("LORDTXT.DAT")));
    PtyRunner run("VEX", Options());
    ASSERT_NO_FATAL_FAILURE(OpenDrawer(run));

    Press(run, "\x1bl");
    ASSERT_TRUE(run.WaitForText("WELCOME")) << run.Screen().Text();
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("Welcome to the demo realm")) << run.Screen().Text();
    Press(run,
          "\x1b"
          "c");  // Alt-C: a clean canvas, the name kept
    Press(run, "Hi");
    Press(run, kF1Key);
    Press(run, kCtrlLeftKey);  // high bits 15: blinking on light grey
    Press(run, "B");
    ASSERT_TRUE(run.WaitForText("Hi\u250CB")) << run.Screen().Text();
    EXPECT_TRUE(run.Screen().Cell(4, 1).blink) << "bit 7 blinks in the drawer";
    EXPECT_FALSE(run.Screen().Cell(3, 1).blink);
    SaveAs(run, "l", "2");
    // Colour codes hold no blink bit: said, then saved all the same.
    ASSERT_TRUE(run.WaitForText("1 cell blinking, line 1")) << run.Screen().Text();
    Press(run, "s");

    const std::string line1 = "`.`7Hi\xDA`7B`7" + std::string(75, ' ') + "\r\n";
    const std::string line2 = "`.`7" + std::string(79, ' ') + "\r\n";
    EXPECT_EQ(Text(Read(Lord("LORDTXT.DAT"))), WithWelcome(original, "`2`c" + line1 + line2));

    // WELCOME is still the first section; saved, the canvas leaves without a question.
    Press(run, "\x1bl");
    ASSERT_TRUE(run.WaitForText("STABLES")) << run.Screen().Text();
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("Hi\u250CB")) << run.Screen().Text();
    EXPECT_FALSE(run.Screen().Cell(4, 1).blink) << "colour codes keep the foreground only";
    for (int i = 0; i < 3; ++i) Press(run, kRightKey);
    Press(run, "B");  // still in the blinking colour
    EXPECT_TRUE(run.Screen().Cell(4, 1).blink);
    SaveAs(run, "a", "1");
    EXPECT_EQ(Text(Read(Lord("LORDTXT.DAT"))),
              WithWelcome(original,
                          "\x1b[40m\x1b[2J\x1b[0;37;40mHi\xDA\x1b[0;5;37;47mB\x1b[0;37;40m" + std::string(76, ' ')));

    Press(run, "\x1bx");
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Press(run, kDownKey);  // from the drawer's line to Quit
    Press(run, kDownKey);
    Press(run, kDownKey);
    Press(run, "\r");
    ExpectCleanEnd(run);
}

// Nothing is lost on the way: a section taller than the canvas is kept as it
// is unless the sysop says otherwise, a click inside the drawer is not taken
// by the main menu, and changes are not left without a question.
TEST_F(VexDrawer, KeepsATallSectionAsItIsAndAsksBeforeLeavingChanges) {
    std::string file = "@#TALL\r\n";
    for (int line = 1; line <= 120; ++line) file += "`2row " + std::to_string(line) + "\r\n";
    file += "@#TALL\r\nthe second of the name\r\n@#\r\n";
    Write(Lord("LORDTXT.DAT"), {file.begin(), file.end()});
    PtyRunner run("VEX", Options());
    ASSERT_NO_FATAL_FAILURE(OpenDrawer(run));

    Press(run, "\x1bl");
    ASSERT_TRUE(run.WaitForText("TALL (2)")) << run.Screen().Text();
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("row 24")) << run.Screen().Text();
    Press(run, "\x1bs");
    ASSERT_TRUE(run.WaitForText("Taller Than The Canvas")) << run.Screen().Text();
    Press(run, "\r");  // keep the file as it is
    EXPECT_TRUE(run.WaitForText("row 24")) << run.Screen().Text();
    EXPECT_EQ(Text(Read(Lord("LORDTXT.DAT"))), file);

    Press(run, "X");
    Press(run, "\x1b[<0;10;7M");  // a click where the main menu has Quit
    Press(run, "\x1b[<0;10;7m");
    Press(run, "\x1bx");
    ASSERT_TRUE(run.WaitForText("Unsaved Changes")) << run.Screen().Text();
    Press(run, "n");
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    run.ReadFor(300);
    EXPECT_FALSE(run.WaitForExit(0)) << "the click was not taken for Quit";
    EXPECT_EQ(Text(Read(Lord("LORDTXT.DAT"))), file);
    Press(run, "\x1b[<35;12;7M");  // the pointer moves on Quit, and Enter chooses it
    Press(run, "\r");
    ExpectCleanEnd(run);
}

}  // namespace
