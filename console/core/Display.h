#pragma once
// The emulated VGA text state. Holds what the adapter holds; does no I/O.
#include <array>
#include <cstdint>

#include "text/Palette.h"

// A cell of the grid, 1-based.
struct CellPosition {
    int column = 1;
    int row = 1;
    bool operator==(const CellPosition&) const = default;
};

struct Display {
    static constexpr int kColumns = 80;
    static constexpr int kCellBufferBytes = 16000;  // room for 100 rows of 80 cells
    static constexpr int kFontBytes = 4096;
    static constexpr int kRowBytes = kColumns * 2;

    // Where cell (x, y)'s character stands in a cell buffer; its attribute follows.
    static constexpr int CellIndex(int x, int y) { return (y - 1) * kRowBytes + (x - 1) * 2; }

    // Row by row, character then attribute.
    std::array<uint8_t, kCellBufferBytes> cells{};
    // 256 entries of red, green, blue, each 0..63.
    PaletteBytes palette{};
    // 256 glyphs of 16 rows, most significant bit leftmost.
    std::array<uint8_t, kFontBytes> font{};

    int rows = 25;                   // rows shown, 25..50
    bool nineDotCells = true;        // cell width 9 (true) or 8 pixels
    bool brightBackgrounds = false;  // attribute bit 7: bright background, else blink
    int cursorX = 1;                 // hardware cursor, absolute, 1-based
    int cursorY = 1;
    uint8_t cursorTop = 6;  // scan lines of an 8-line cell; bit 5 of top hides it
    uint8_t cursorBottom = 7;

    bool operator==(const Display&) const = default;
    bool CursorHidden() const { return (cursorTop & 0x20) != 0; }
    uint8_t& Char(int x, int y) { return cells[CellIndex(x, y)]; }
    uint8_t& Attr(int x, int y) { return cells[CellIndex(x, y) + 1]; }
    uint8_t Char(int x, int y) const { return cells[CellIndex(x, y)]; }
    uint8_t Attr(int x, int y) const { return cells[CellIndex(x, y) + 1]; }
};

// Text colour c (0..15) as the palette shows it, on the eight-bit scale.
inline Rgb TextColourRgb(const Display& display, int colour) {
    const uint8_t* entry = &display.palette[TextColourDacIndex[colour & 15] * 3];
    return {Scale6To8(entry[0]), Scale6To8(entry[1]), Scale6To8(entry[2])};
}
