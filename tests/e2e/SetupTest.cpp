/*
 * Runs setup in a pseudo-terminal, with a temporary directory as its working directory, and checks
 * the VEX.CFG it leaves there. The tests that use the menu wait for its text before they send
 * keys, and read the file only after the program has ended. The file's bytes are compared at fixed
 * offsets, without the program's own record code, so a change of the layout fails here. The last
 * test starts from a file that is too short, and expects setup to stop before it draws anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/PtyRunner.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRecordSize = 1095;
// The palette holds three bytes for each entry, red, green and blue, so entry n starts at this
// offset plus 3 * n.
constexpr int kPaletteOffset = 137;
constexpr int kLordPathOffset = 905;
constexpr std::string_view kRight = "\x1b[C";
constexpr std::string_view kDown = "\x1b[B";

class SetupProgram : public ::testing::Test {
protected:
    // A missing file reads as empty, which is why the tests check the size before they index into
    // the result.
    std::vector<uint8_t> Config() const {
        std::ifstream in(dir_ / "VEX.CFG", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteConfig(const std::vector<uint8_t>& bytes) const {
        std::ofstream out(dir_ / "VEX.CFG", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    PtyOptions Options(const std::string& colorterm = "") const {
        PtyOptions options;
        options.workingDirectory = dir_.string();
        options.colorterm = colorterm;
        return options;
    }
    static void ExpectCleanEnd(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForExit()) << run.Screen().Text();
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_TRUE(run.TermiosRestored());
        EXPECT_FALSE(run.Screen().AltScreen());
    }
    // The path is a length byte followed by that many characters. The config must be of full size,
    // or the iterators would run past its end.
    static std::string LordPath(const std::vector<uint8_t>& config) {
        return std::string(config.begin() + kLordPathOffset + 1,
                           config.begin() + kLordPathOffset + 1 + config[kLordPathOffset]);
    }
    // Keys a menu or dialog acts on one by one, each after the screen settled,
    // so a lone Esc is never read as an Alt prefix.
    static void Press(PtyRunner& run, std::string_view keys) {
        run.Send(keys);
        run.ReadFor(300);
    }

    TestDirectory temporary_;
    // Must stay below temporary_: members are initialised in the order they are declared, and this
    // one takes its path from it.
    fs::path dir_ = temporary_.Path();
};

TEST_F(SetupProgram, EscWithoutConfigWritesTheDefaults) {
    PtyRunner run("setup", Options());
    ASSERT_TRUE(run.WaitForText("Fast Exit")) << run.Screen().Text();
    EXPECT_TRUE(run.Screen().Contains("File"));
    EXPECT_TRUE(run.Screen().Contains("Settings"));
    Press(run, PtyRunner::kEsc);
    ExpectCleanEnd(run);

    const auto config = Config();
    ASSERT_EQ(config.size(), kRecordSize);
    EXPECT_EQ(LordPath(config), "C:\\LORD\\");
    // Text colour 6 is entry 20, brown by default.
    EXPECT_EQ(config[kPaletteOffset + 60], 26);
    EXPECT_EQ(config[kPaletteOffset + 61], 26);
    EXPECT_EQ(config[kPaletteOffset + 62], 0);
    for (int i = 0; i < kPaletteOffset; ++i) ASSERT_EQ(config[i], 0) << "byte " << i;
    // The default path has 8 characters, so with its length byte it takes 9 bytes, 905 to 913, and
    // zeros must follow from 914.
    for (int i = kLordPathOffset + 9; i < kRecordSize; ++i) ASSERT_EQ(config[i], 0) << "byte " << i;
}

TEST_F(SetupProgram, PathIsStoredUpperCaseWithBackslash) {
    PtyRunner run("setup", Options());
    ASSERT_TRUE(run.WaitForText("Fast Exit")) << run.Screen().Text();
    // Right moves from File to Settings, where Enter opens the first line, the path.
    Press(run, kRight);
    run.Send("\r");
    ASSERT_TRUE(run.WaitForText("Enter Path To LORD")) << run.Screen().Text();
    Press(run, "c:\\games\\lord");
    EXPECT_TRUE(run.Screen().Contains("c:\\games\\lord")) << run.Screen().Text();
    Press(run, "\r");
    Press(run, PtyRunner::kEsc);
    ExpectCleanEnd(run);

    const auto config = Config();
    ASSERT_EQ(config.size(), kRecordSize);
    EXPECT_EQ(LordPath(config), "C:\\GAMES\\LORD\\");
}

TEST_F(SetupProgram, PaletteEditorChangesColourSixLive) {
    // With truecolor the cells hold red, green and blue values, which the swatch is compared with
    // below.
    PtyRunner run("setup", Options("truecolor"));
    ASSERT_TRUE(run.WaitForText("Fast Exit")) << run.Screen().Text();
    Press(run, kRight);
    Press(run, kDown);
    run.Send("\r");
    ASSERT_TRUE(run.WaitForText("Key Help")) << run.Screen().Text();
    // Six steps from colour 0 to colour 6.
    for (int i = 0; i < 6; ++i) Press(run, kRight);
    // The swatch of colour 6 ("06") is shown in entry 20: 26 red, 6 to 8 bits.
    EXPECT_EQ(run.Screen().Cell(37, 7).background.red, (26 << 2) | (26 >> 4));
    Press(run, "+++");
    EXPECT_TRUE(run.Screen().Contains("Red: 29")) << run.Screen().Text();
    // Three presses of + raise red from 26 to 29. In 8 bits that is 116 + 1 = 117, where 26 gave
    // 104 + 1 = 105.
    EXPECT_EQ(run.Screen().Cell(37, 7).background.red, (29 << 2) | (29 >> 4));
    Press(run, PtyRunner::kEsc);
    // The first Esc leaves the palette editor, this one leaves setup and saves.
    Press(run, PtyRunner::kEsc);
    ExpectCleanEnd(run);

    const auto config = Config();
    ASSERT_EQ(config.size(), kRecordSize);
    EXPECT_EQ(config[kPaletteOffset + 60], 29);  // entry 20, red
    // Entry 6 starts at 3 * 6 = 18. Text colour 6 is shown through entry 20, so editing it must
    // not touch this one.
    EXPECT_EQ(config[kPaletteOffset + 18], 42);  // entry 6 keeps the rule's (42, 42, 0)
    EXPECT_EQ(config[kPaletteOffset + 19], 42);
    EXPECT_EQ(config[kPaletteOffset + 20], 0);
}

TEST_F(SetupProgram, ShortConfigEndsWithError100AndIsKept) {
    // 137 bytes end just where the palette would begin, far short of the 1095 a full record needs.
    std::vector<uint8_t> legacy(137, 0);
    legacy[0] = 3;
    legacy[1] = 'o';
    legacy[2] = 'l';
    legacy[3] = 'd';
    WriteConfig(legacy);
    PtyRunner run("setup", Options());
    ASSERT_TRUE(run.WaitForExit()) << run.Screen().Text();
    EXPECT_EQ(run.ExitCode(), 100);
    EXPECT_TRUE(run.TermiosRestored());
    // This sequence switches to the alternate screen, so finding it would mean that setup drew
    // before it had read the file.
    EXPECT_EQ(run.Output().find("\x1b[?1049h"), std::string::npos) << "the screen was drawn";
    EXPECT_NE(run.Output().find("Runtime error 100"), std::string::npos) << run.Output();
    EXPECT_EQ(Config(), legacy);
}

}  // namespace
