/*
 * Checks the display state behind the screen calls: palette, font, cell width and the test for a
 * colour display. The tests set state through Screen and LoadFont, then read it back through
 * Screen or straight from Console::Vga(). Palette data is three bytes an entry, and the calls take
 * a first entry and a count of entries, not bytes.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "console/Screen.h"
#include "console/core/Console.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using Video = HeadlessConsole;

PaletteBytes Ramp() {
    PaletteBytes data{};
    // The steps of 7 make neighbouring bytes differ, so a shifted copy shows, and the remainder
    // keeps every value within the six bits of a VGA colour component.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>((i * 7) % 64);
    return data;
}

TEST_F(Video, WholePaletteReadsBackAsWritten) {
    const auto data = Ramp();
    Screen::SetPalette(data.data(), 0, 256);
    EXPECT_TRUE(host.InScreenMode());
    PaletteBytes back{};
    Screen::GetPalette(back.data(), 0, 256);
    EXPECT_EQ(back, data);
}

TEST_F(Video, PartialWritesChangeOnlyTheirEntries) {
    PaletteBytes before{};
    Screen::GetPalette(before.data(), 0, 256);
    const uint8_t entry[] = {1, 2, 3, 60, 61, 62};
    // The count is 1, so only 1, 2, 3 may be used and 60, 61, 62 must be left alone. Entry 16
    // starts at byte 16 * 3 = 48, entry 255 at 765.
    Screen::SetPalette(entry, 16, 1);
    Screen::SetPaletteEntry(255, 9, 8, 7);
    PaletteBytes after{};
    Screen::GetPalette(after.data(), 0, 256);
    auto expected = before;
    std::copy(entry, entry + 3, expected.begin() + 48);
    expected[765] = 9;
    expected[766] = 8;
    expected[767] = 7;
    EXPECT_EQ(after, expected);

    uint8_t three[3] = {};
    Screen::GetPalette(three, 16, 1);
    EXPECT_EQ(three[2], 3);
}

TEST_F(Video, RangesPastTheLastEntryAreCut) {
    const auto data = Ramp();
    // Five entries from 254 would run to 258. Only 254 and 255 exist, so six bytes are taken.
    Screen::SetPalette(data.data(), 254, 5);
    std::array<uint8_t, 9> back{};
    // The filler shows which bytes GetPalette left untouched: the third entry asked for does not
    // exist, so byte 6 keeps 0xEE.
    back.fill(0xEE);
    Screen::GetPalette(back.data(), 254, 3);
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + 6, data.begin()));
    EXPECT_EQ(back[6], 0xEE);
    // A start outside 0 to 255 copies nothing at all, rather than being moved to the nearest
    // entry.
    Screen::GetPalette(back.data(), 256, 1);
    Screen::GetPalette(back.data(), -1, 1);
    EXPECT_EQ(back[0], data[0]);
}

TEST_F(Video, LoadFontReplacesGlyphsOnlyAndCopiesThem) {
    Screen::WriteAt(1, 1, "keep");
    const auto cells = Console::Vga().cells;
    std::array<uint8_t, 4096> glyphs{};
    std::iota(glyphs.begin(), glyphs.end(), 0);
    // The second argument is the index of the last byte, one less than the size: 256 glyphs of 16
    // bytes are 4096.
    LoadFont(glyphs.data(), 4095);
    // Wiping the source shows that the font holds its own copy and the caller may drop the buffer.
    glyphs.fill(0);
    EXPECT_EQ(Console::Vga().font[0x41 * 16 + 3], static_cast<uint8_t>(0x41 * 16 + 3));
    EXPECT_EQ(Console::Vga().cells, cells);
}

TEST_F(Video, ShortGlyphsFillTheTopScanLines) {
    std::array<uint8_t, 2048> glyphs{};
    glyphs.fill(0xFF);
    // 2048 bytes are 256 glyphs of 8 lines. Each still gets a 16-byte slot, so bytes 0 to 7 are
    // the glyph and 8 onwards are blank.
    LoadFont(glyphs.data(), 2047);
    EXPECT_EQ(Console::Vga().font[7], 0xFF);
    EXPECT_EQ(Console::Vga().font[8], 0x00);
}

TEST_F(Video, CellWidthAndDisplayCheck) {
    Screen::Set9DotCells();
    EXPECT_TRUE(Screen::Is9DotCells());
    Screen::Set8DotCells();
    EXPECT_FALSE(Screen::Is9DotCells());
    EXPECT_TRUE(Screen::IsVGA());
    // Starts the console again as one without a colour display, which is what IsVGA tells apart.
    Restart({.colourDisplay = false});
    EXPECT_FALSE(Screen::IsVGA());
}

}  // namespace
