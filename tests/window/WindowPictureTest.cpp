/*
 * Compares what the window shows with the same display drawn another way: the headless host's PNG,
 * or a fresh RenderDisplay for one blink moment. The fixture fills the console's shared display
 * with noise glyphs, characters and attributes, and tests then alter it through Console::Vga().
 * Present hands the altered display to the window, so it must come before Shown is read. Pump
 * passes no display, so after a change of now it shows what the clock alone does to the picture.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/VideoControl.h"
#include "console/host/window/PowerOnFont.h"
#include "console/raster/VgaBlink.h"
#include "tests/support/PngPicture.h"
#include "tests/window/OffscreenWindow.h"

namespace {

// The first pixel where the window's picture and the PNG differ, or "".
std::string FirstDifference(const RgbFrame& shown, const RgbFrame& png) {
    // Sizes go first, as the loops below take their bounds from the PNG and would read outside a
    // smaller window frame.
    if (shown.width != png.width || shown.height != png.height) {
        return "size " + std::to_string(shown.width) + "x" + std::to_string(shown.height) + " against " +
               std::to_string(png.width) + "x" + std::to_string(png.height);
    }
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const uint8_t* a = shown.At(x, y);
            const uint8_t* b = png.At(x, y);
            if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d, %d): %02X%02X%02X against %02X%02X%02X", x, y, a[0], a[1],
                              a[2], b[0], b[1], b[2]);
                return text;
            }
        }
    }
    return "";
}

// Sets up a display where a wrong glyph line, colour or cell is likely to show as a differing
// pixel, and removes the test's PNG afterwards.
class WindowPicture : public OffscreenWindow {
protected:
    explicit WindowPicture(int rows = 25) : OffscreenWindow(rows) {}
    void SetUp() override {
        // Glyphs of every bit pattern, a changed palette, all attributes.
        std::vector<uint8_t> font(4096);
        // A fixed seed gives the same glyphs on every run. The product wraps at 32 bits, and the
        // byte is taken from bit 16 up because the low bits of such a generator repeat quickly.
        uint32_t seed = 12345;
        for (uint8_t& b : font) {
            seed = seed * 1103515245 + 12345;
            b = static_cast<uint8_t>(seed >> 16);
        }
        LoadFont(font.data(), 4095);
        const uint8_t orange[3] = {63, 40, 0};
        Screen::SetPalette(orange, TextColourDacIndex[6], 1);
        for (int y = 1; y <= Console::Vga().rows; ++y) {
            for (int x = 1; x <= 80; ++x) {
                Console::Vga().Char(x, y) = static_cast<uint8_t>(x * 3 + y * 80);
                Console::Vga().Attr(x, y) = static_cast<uint8_t>(x + y * 7);
            }
        }
        MoveCursor(10, 3);
        Screen::SetCursorShape(1, 7);
    }
    // Goes through four combinations of cell width and background mode. Both pictures are drawn
    // from the same display state, so nothing may change it between RenderPng and Present.
    void ExpectTheHeadlessPngInBothCellWidths() {
        for (bool bright : {false, true}) {
            for (bool nine : {true, false}) {
                Console::Vga().nineDotCells = nine;
                Console::Vga().brightBackgrounds = bright;
                host.RenderPng(path);
                Present();
                EXPECT_EQ(FirstDifference(window->Shown(), ReadPng(path)), "")
                    << (nine ? "9" : "8") << "-pixel cells, bright backgrounds " << bright;
            }
        }
    }
    // Removing a file that does not exist is no error, so tests that write no PNG can share this.
    void TearDown() override { std::filesystem::remove(path); }
    // Other test runs on the machine share the temporary folder.
    std::string path = ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                       std::to_string(getpid()) + ".png";
};

TEST_F(WindowPicture, FrameEqualsTheHeadlessPngIn9And8PixelCells) { ExpectTheHeadlessPngInBothCellWidths(); }

class TallWindowPicture : public WindowPicture {
protected:
    TallWindowPicture() : WindowPicture(50) {}
};

TEST_F(TallWindowPicture, FiftyRowsEqualTheHeadlessPng) {
    EXPECT_EQ(window->Rows(), 50);
    ExpectTheHeadlessPngInBothCellWidths();
}

// A whole number is held within 25 to 50, and other text gives 25. So 200 gives 50, but
// 99999999999 is too large to read as a number and gives 25.
TEST(WindowRows, LinesAsksForRowsWithinWhatTheProgramsShow) {
    const struct {
        const char* lines;
        int rows;
    } cases[] = {{nullptr, 25}, {"", 25},   {"50", 50},  {"43", 43},  {"24", 25},
                 {"200", 50},   {"-1", 25}, {"50x", 25}, {" 50", 25}, {"99999999999", 25}};
    for (const auto& c : cases) {
        EXPECT_EQ(WindowRowsFor(c.lines), c.rows) << (c.lines ? c.lines : "unset");
    }
}

TEST_F(WindowPicture, BlinkingTextAndTheCursorTurnWithTheClockBetweenPresents) {
    Console::Vga().Attr(1, 1) = 0x8F;
    Console::Vga().Char(1, 1) = 0xDB;
    Console::Vga().font[0xDB * 16 + 4] = 0xFF;
    Console::Vga().Char(10, 3) = 0xB0;  // white on blue under the cursor, a blank glyph
    std::fill_n(&Console::Vga().font[0xB0 * 16], 16, 0);
    // Looks at red alone: white has it, while the black and blue backgrounds here do not.
    auto lit = [this](int x, int y) { return window->Shown().At(x, y)[0] != 0; };
    Present();
    EXPECT_TRUE(lit(0, 4));
    EXPECT_TRUE(lit(9 * 9, 2 * 16 + 2));  // the cursor's block in cell (10, 3)
    now = 115;                            // the cursor has turned off
    Pump();
    EXPECT_TRUE(lit(0, 4));
    EXPECT_FALSE(lit(9 * 9, 2 * 16 + 2));
    now = 229;  // the blinking character too, the cursor back on
    Pump();
    EXPECT_FALSE(lit(0, 4));
    EXPECT_TRUE(lit(9 * 9, 2 * 16 + 2));
}

TEST_F(WindowPicture, EachBlinkTurnAtTwiceTheSizeShowsThePictureOfThatMoment) {
    // Half the cells blink; after each turn only they and the cursor are drawn again.
    Present();
    // Twice the picture's 80 * 9 by 25 * 16 pixels. The Pump after it lets the host take up the
    // new size, and the assertion stops the test if it did not.
    SDL_SetWindowSize(OnlyWindow(), 2 * 720, 2 * 400);
    Pump();
    ASSERT_EQ(SDL_GetWindowSurface(OnlyWindow())->w, 2 * 720);
    for (int64_t at : {0, 115, 229, 343, 458}) {
        now = at;
        Pump();
        // RenderDisplay draws the whole picture anew, so a cell missed by the partial redraw shows
        // as a difference. It knows no window size, so Shown must be the unscaled picture.
        EXPECT_EQ(FirstDifference(window->Shown(), RenderDisplay(Console::Vga(), BlinkMomentAt(at))), "")
            << at << " ms";
    }
}

TEST_F(WindowPicture, VisibleDriverPointerIsDrawnInvertedOverItsCell) {
    Console::Vga().Char(1, 1) = ' ';
    Console::Vga().Attr(1, 1) = 0x07;  // grey on black; under the pointer black on grey
    Console::Vga().font[' ' * 16 + 4] = 0;
    Present();
    EXPECT_EQ(window->Shown().At(4, 4)[0], 0);
    Console::MouseHw().Show();
    Present();
    EXPECT_EQ(window->Shown().At(4, 4)[0], 0xAA);
}

TEST_F(WindowPicture, WindowStartsAsATextModeDoes) {
    // SetUp has loaded noise glyphs, so finding the standard font afterwards proves that attaching
    // resets the display.
    Console::Attach(*window);
    EXPECT_EQ(Console::Vga().font, kPowerOnFont);
    EXPECT_TRUE(Console::Vga().nineDotCells);
    EXPECT_EQ(Console::Vga().rows, 25);
    EXPECT_TRUE(window->IsColourDisplay());
    EXPECT_EQ(window->MouseButtonCount(), 3);
    // The standard set's 'A' has lit pixels; a blank set would not.
    int litRows = 0;
    for (int line = 0; line < 16; ++line) litRows += kPowerOnFont['A' * 16 + line] != 0;
    EXPECT_GT(litRows, 6);
}

}  // namespace
