#pragma once
// The pixels a VGA makes of a text display: cells 8 or 9 pixels wide and 16
// high, drawn through the display's character set and palette.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "console/core/Display.h"

inline constexpr int kCellHeight = 16;

inline int CellWidth(const Display& display) { return display.nineDotCells ? 9 : 8; }

// What a still picture cannot say: where the two blinks stand, and the cell
// the mouse driver's text pointer covers.
struct RasterMoment {
    bool blinkLit = true;   // characters with the blink bit show their glyph
    bool cursorLit = true;  // the cursor's scan lines are drawn
    std::optional<CellPosition> pointer;
    bool operator==(const RasterMoment&) const = default;
};

// Everything that decides a cell's pixels; two equal looks draw alike.
struct CellLook {
    std::array<uint16_t, kCellHeight> lit{};  // per scan line, bit 0 the leftmost pixel
    Rgb fore, back;
    bool operator==(const CellLook&) const = default;
};

CellLook LookOf(const Display& display, int column, int row, const RasterMoment& moment);

// A picture of packed RGB bytes, row by row.
struct RgbFrame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    void Resize(int w, int h);
    uint8_t* At(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Draws one cell of cellWidth pixels at its place in frame.
void DrawCell(RgbFrame& frame, int column, int row, int cellWidth, const CellLook& look);
// The whole display as it shows at that moment.
RgbFrame RenderDisplay(const Display& display, const RasterMoment& moment = {});
