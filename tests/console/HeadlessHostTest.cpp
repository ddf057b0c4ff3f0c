/*
 * Tests the scripted console host that other tests rely on: its options, the delivery of input,
 * the frames it keeps and the pictures it renders. Input is queued on the host first and reaches
 * the Keyboard or the mouse through Pump, called directly or by way of NextKey. Output goes to the
 * shared Console state, from which the host reads rows and pixels back. HeadlessPicture adds a
 * prepared font, palette and text for the pixel tests.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "tests/support/HeadlessConsole.h"
#include "tests/support/PngPicture.h"

namespace {

using Headless = HeadlessConsole;

TEST_F(Headless, OptionsAreWhatTheHostReports) {
    // This second host is only asked for its options; the fixture's own host must keep the
    // defaults checked below.
    HeadlessHost tall({.rows = 50, .colourDisplay = false, .mouseButtons = 0});
    EXPECT_EQ(tall.Rows(), 50);
    EXPECT_FALSE(tall.IsColourDisplay());
    EXPECT_EQ(tall.MouseButtonCount(), 0);
    EXPECT_EQ(host.Rows(), 25);
    EXPECT_TRUE(host.IsColourDisplay());
    EXPECT_EQ(host.MouseButtonCount(), 3);
}

TEST_F(Headless, TheDisplayStartsWithTheGivenCharacterSetOrABlankOne) {
    // The value-initialised array is all zeros, the blank character set used when no powerOnFont
    // is given.
    EXPECT_EQ(Console::Vga().font, decltype(Console::Vga().font){});
    HeadlessOptions options;
    options.powerOnFont.emplace();
    options.powerOnFont->fill(0x5A);
    Restart(options);
    EXPECT_EQ(Console::Vga().font, *options.powerOnFont);
}

// The script holds three items: a, b and the Up key. An extended key is one item but two reads,
// first 0 and then the scan code. With the script empty, Pump returns false as long as keys wait
// to be taken, and throws only when there is nothing left at all.
TEST_F(Headless, EachPumpDeliversOneItemAndAnEmptyScriptThrows) {
    host.AddKeys("ab");
    host.AddExtended(kScanUp);
    Keyboard& keys = Console::Keys();
    EXPECT_TRUE(host.Pump(0, keys, Console::MouseHw()));
    EXPECT_EQ(keys.TakeKey(), 'a');
    EXPECT_TRUE(host.Pump(0, keys, Console::MouseHw()));
    EXPECT_TRUE(host.Pump(0, keys, Console::MouseHw()));
    EXPECT_EQ(keys.TakeKey(), 'b');
    EXPECT_FALSE(host.Pump(0, keys, Console::MouseHw()));  // keys still waiting
    EXPECT_EQ(keys.TakeKey(), 0);
    EXPECT_EQ(keys.TakeKey(), kScanUp);
    try {
        host.Pump(1000, keys, Console::MouseHw());
        FAIL() << "an empty script must not wait";
    } catch (const ScriptExhausted& e) {
        EXPECT_NE(std::string(e.what()).find("more input than the script holds"), std::string::npos);
    }
}

TEST_F(Headless, PresentKeepsTheFrameTheUserSaw) {
    Screen::WriteAt(1, 1, "shown");
    host.AddKey('x');
    // Waiting for the key presents the screen, so the kept frame says "shown". The second write
    // changes the live screen but not that frame.
    NextKey();
    Screen::WriteAt(1, 1, "later");
    EXPECT_EQ(host.RowText(1).substr(0, 5), "later");
    EXPECT_EQ(host.LastFrame().Char(1, 1), 's');
    EXPECT_EQ(host.Presents(), 1);
    host.Restore();
    EXPECT_TRUE(host.Restored());
    EXPECT_FALSE(host.InScreenMode());
}

class HeadlessPicture : public Headless {
protected:
    void SetUp() override {
        // Glyph 0xC4 (a horizontal line) and 'A' lit in their last column.
        std::vector<uint8_t> font(4096, 0);
        // A glyph takes 16 bytes, one per pixel row, so offset 8 lights row 8 across all eight
        // columns. For 'A' that is byte 65 * 16 + 8 = 1048.
        font[0xC4 * 16 + 8] = 0xFF;
        font['A' * 16 + 8] = 0xFF;
        LoadFont(font.data(), 4095);
        uint8_t blue[3] = {0, 0, 63};
        // Palette levels run from 0 to 63, and full blue here comes out as 255 in the picture.
        Screen::SetPalette(blue, TextColourDacIndex[1], 1);
        CurrentAttr = 0x9F;  // white on bright blue, or blinking on blue
        Screen::WriteAt(1, 1,
                        "\xC4"
                        "A");
        Screen::ShowCursor(false);
    }
    void TearDown() override { std::filesystem::remove(path); }
    // One file per test: ctest runs the tests of this fixture side by side.
    std::string path = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
};

// 80 columns of 9 dots give 720 pixels, and 25 rows of 16 give 400. The second cell starts at x =
// 9, so its ninth column is x = 17.
TEST_F(HeadlessPicture, NineDotCellsRepeatTheLineCharactersOnly) {
    host.RenderPng(path);
    RgbFrame p = ReadPng(path);
    ASSERT_EQ(p.width, 720);
    ASSERT_EQ(p.height, 400);
    const uint8_t white[] = {255, 255, 255};
    EXPECT_EQ(std::memcmp(p.At(7, 8), white, 3), 0);
    EXPECT_EQ(std::memcmp(p.At(8, 8), white, 3), 0);   // 0xC4's ninth column
    EXPECT_EQ(std::memcmp(p.At(16, 8), white, 3), 0);  // 'A' column 8
    const uint8_t blue[] = {0, 0, 255};
    EXPECT_EQ(std::memcmp(p.At(17, 8), blue, 3), 0);  // 'A' ninth column blank
    EXPECT_EQ(std::memcmp(p.At(9, 7), blue, 3), 0);   // blink bit: background 1
}

// With bright backgrounds on, the top bit of 0x9F selects background 9 instead of blinking. SetUp
// changed colour 1 only, so colour 9 still has its standard value. Cells are 8 dots wide here,
// which puts the third one at x = 16.
TEST_F(HeadlessPicture, EightDotCellsBrightBackgroundsAndTheCursor) {
    Screen::Set8DotCells();
    Screen::SetBrightBackgrounds(true);
    MoveCursor(3, 1);
    Screen::ShowCursor(true);
    host.RenderPng(path);
    RgbFrame p = ReadPng(path);
    ASSERT_EQ(p.width, 640);
    const uint8_t brightBlue[] = {0x55, 0x55, 0xFF};  // palette entry 57 of the standard set
    EXPECT_EQ(std::memcmp(p.At(8, 0), brightBlue, 3), 0);
    const uint8_t grey[] = {0xAA, 0xAA, 0xAA};
    EXPECT_EQ(std::memcmp(p.At(16, 12), grey, 3), 0);  // cursor lines 12..15 in cell 3
    const uint8_t black[] = {0, 0, 0};
    EXPECT_EQ(std::memcmp(p.At(16, 11), black, 3), 0);
}

TEST_F(HeadlessPicture, UnwritablePathIsAnError) {
    EXPECT_THROW(host.RenderPng(::testing::TempDir() + "no-such-dir/x.png"), std::runtime_error);
}

}  // namespace

namespace {

TEST_F(Headless, TerminalBytesAreDecodedAsTheTerminalHostDoes) {
    // The bytes are a plain key, the Up sequence, a mouse press and a single ESC. The report
    // counts cells from 1 and the mouse counts 8 units per cell, so column 5 gives (5 - 1) * 8 =
    // 32 and row 3 gives 16.
    host.AddBytes("a\x1b[A\x1b[<0;5;3M\x1b");
    EXPECT_EQ(NextKey(), 'a');
    EXPECT_EQ(NextKey(), 0);
    EXPECT_EQ(NextKey(), 72);
    Console::Pump(0);  // the pointer report
    EXPECT_EQ(Console::MouseHw().X(), 32);
    EXPECT_EQ(Console::MouseHw().Y(), 16);
    EXPECT_EQ(Console::MouseHw().Buttons(), 1);
    EXPECT_EQ(NextKey(), 27);  // a lone ESC at the end is the Esc key
    EXPECT_EQ(host.ScriptLeft(), 0u);
}

}  // namespace
