/*
 * Checks the pixels and colours a text cell gets, and when they blink. Each raster test builds a
 * display with WithCell, picks a moment, and reads the cell's scan-line masks and two colours from
 * LookOf. The moments are set by hand, so those tests need no clock. The step from milliseconds to
 * a moment is tested separately, and the last test draws a whole frame.
 */
#include <gtest/gtest.h>

#include "console/core/Display.h"
#include "console/raster/TextRaster.h"
#include "console/raster/VgaBlink.h"

namespace {

constexpr uint16_t kNinth = 1u << 8;

RasterMoment Blink(bool lit) {
    RasterMoment m;
    m.blinkLit = lit;
    return m;
}
RasterMoment Cursor(bool lit) {
    RasterMoment m;
    m.cursorLit = lit;
    return m;
}
RasterMoment PointerAt(int column, int row) {
    RasterMoment m;
    m.pointer = CellPosition{column, row};
    return m;
}

Display WithCell(uint8_t ch, uint8_t attr) {
    Display d;
    d.Char(1, 1) = ch;
    d.Attr(1, 1) = attr;
    d.cursorTop = 0x20;  // hidden
    // Palette values run from 0 to 63 and come out as 0 to 255: 42 becomes 0xAA, 21 becomes 0x55
    // and 63 becomes 0xFF. Entry 57 holds the bright blue of attribute colour 9.
    d.palette[7 * 3] = d.palette[7 * 3 + 1] = d.palette[7 * 3 + 2] = 42;
    d.palette[1 * 3 + 2] = 42;
    d.palette[57 * 3] = d.palette[57 * 3 + 1] = 21;
    d.palette[57 * 3 + 2] = 63;
    return d;
}

TEST(TextRaster, NinthColumnRepeatsTheEighthOnlyForTheLineDrawingCodes) {
    for (int ch = 0; ch < 256; ++ch) {
        Display d = WithCell(static_cast<uint8_t>(ch), 0x07);
        // A font byte has its leftmost pixel in the high bit, a lit mask in bit 0. So 0x01 here
        // becomes 1 << 7, and 0x180 where the ninth column repeats it.
        d.font[ch * 16] = 0x01;      // eighth column lit in the top line
        d.font[ch * 16 + 1] = 0xFE;  // eighth column dark in the next
        const CellLook nine = LookOf(d, 1, 1, {});
        const bool lineDrawing = ch >= 0xC0 && ch <= 0xDF;
        EXPECT_EQ((nine.lit[0] & kNinth) != 0, lineDrawing) << "character " << ch;
        EXPECT_EQ(nine.lit[1] & kNinth, 0) << "character " << ch;
        d.nineDotCells = false;
        EXPECT_EQ(LookOf(d, 1, 1, {}).lit[0], 1u << 7) << "character " << ch << " in 8-pixel cells";
    }
}

TEST(TextRaster, BlinkBitHidesTheGlyphInTheDarkPhaseUnlessBackgroundsAreBright) {
    Display d = WithCell('A', 0x97);  // grey on blue, blink bit
    d.font['A' * 16 + 5] = 0xFF;
    const Rgb grey{0xAA, 0xAA, 0xAA}, blue{0, 0, 0xAA}, brightBlue{0x55, 0x55, 0xFF};
    CellLook lit = LookOf(d, 1, 1, Blink(true));
    EXPECT_EQ(lit.lit[5], 0xFF);
    EXPECT_EQ(lit.fore, grey);
    EXPECT_EQ(lit.back, blue);
    CellLook dark = LookOf(d, 1, 1, Blink(false));
    EXPECT_EQ(dark.lit[5], 0);
    d.brightBackgrounds = true;
    CellLook bright = LookOf(d, 1, 1, Blink(false));
    // With bright backgrounds the top bit belongs to the colour: 0x97 has background 9 instead of
    // 1, and the glyph stays in the dark phase.
    EXPECT_EQ(bright.lit[5], 0xFF);
    EXPECT_EQ(bright.back, brightBlue);
}

TEST(TextRaster, CursorCoversItsScanLinesAcrossTheWholeCell) {
    Display d = WithCell(' ', 0x07);
    d.cursorTop = 6;
    d.cursorBottom = 7;
    CellLook on = LookOf(d, 1, 1, Cursor(true));
    // Cursor lines count in eighths of the cell, so 6 to 7 cover 12 to 15 of its 16 lines.
    for (int line = 0; line < 16; ++line) EXPECT_EQ(on.lit[line], line >= 12 ? 0x1FF : 0) << "line " << line;
    EXPECT_EQ(LookOf(d, 1, 1, Cursor(false)).lit[12], 0);
    EXPECT_EQ(LookOf(d, 2, 1, Cursor(true)).lit[12], 0);  // another cell
    d.cursorTop = 0x20;
    EXPECT_EQ(LookOf(d, 1, 1, Cursor(true)).lit[12], 0);
}

TEST(TextRaster, PointerShowsTheCellWithItsColoursInverted) {
    Display d = WithCell('x', 0x97);  // blinking grey on blue
    CellLook look = LookOf(d, 1, 1, PointerAt(1, 1));
    EXPECT_EQ(look.fore, (Rgb{0, 0, 0}));  // 0x97 & 0x77 ^ 0x77 = 0x60: black on brown
    EXPECT_EQ(look.back, (Rgb{0, 0, 0}));  // brown is entry 20, black in this palette
    // Black on black could not show which colour is the background; red in entry 20 does.
    d.palette[20 * 3] = 42;
    EXPECT_EQ(LookOf(d, 1, 1, PointerAt(1, 1)).back, (Rgb{0xAA, 0, 0}));
    EXPECT_EQ(LookOf(d, 1, 1, PointerAt(2, 1)).back, (Rgb{0, 0, 0xAA}));
}

TEST(VgaBlink, CursorTurnsEveryEighthFrameAndCharactersEverySixteenth) {
    struct Case {
        int64_t ms;
        bool cursorLit, blinkLit;
        int64_t nextTurn;
    };
    // The times fit 70 frames a second, rounded up to whole milliseconds: 8 frames last 114.29 ms,
    // so the cursor turns at 115, and 32 frames end the full cycle at 458.
    const Case cases[] = {
        {0, true, true, 115},    {114, true, true, 115},   {115, false, true, 229},
        {229, true, false, 343}, {343, false, false, 458}, {458, true, true, 572},
    };
    for (const Case& c : cases) {
        RasterMoment m = BlinkMomentAt(c.ms);
        EXPECT_EQ(m.cursorLit, c.cursorLit) << c.ms << " ms";
        EXPECT_EQ(m.blinkLit, c.blinkLit) << c.ms << " ms";
        EXPECT_EQ(NextBlinkTurn(c.ms), c.nextTurn) << c.ms << " ms";
    }
}

TEST(TextRaster, RenderDisplayDrawsEveryShownRowAtTheCellWidth) {
    Display d = WithCell(0xC4, 0x07);
    d.rows = 50;
    d.font[0xC4 * 16 + 8] = 0xFF;
    RgbFrame nine = RenderDisplay(d);
    EXPECT_EQ(nine.width, 720);
    EXPECT_EQ(nine.height, 800);
    // x 8 is the ninth column of the first cell, x 9 the start of the blank second one.
    EXPECT_EQ(nine.At(8, 8)[0], 0xAA);  // the line runs on into the ninth column
    EXPECT_EQ(nine.At(9, 8)[0], 0);
    d.nineDotCells = false;
    EXPECT_EQ(RenderDisplay(d).width, 640);
}

}  // namespace
