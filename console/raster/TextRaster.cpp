/*
 * Turns a text display into RGB pixels in two steps: LookOf reduces a cell to two colours and a
 * bit mask per line, and DrawCell paints that look into a frame. RenderDisplay does both for each
 * cell of a new frame. Blinking, cursor phase and pointer come from the RasterMoment, not from a
 * clock. Columns and rows count from 1.
 */
#include "console/raster/TextRaster.h"

#include "console/core/MouseDriver.h"

namespace {

// A glyph row as cell pixels. In 9-pixel cells the ninth column repeats the
// eighth for the line-drawing characters, as a VGA does, so their lines join.
uint16_t RowPixels(uint8_t ch, uint8_t bits, int cellWidth) {
    uint16_t lit = 0;
    for (int px = 0; px < 8; ++px) {
        // The order is mirrored: font bit 7 is the leftmost pixel, but bit 0 is in the mask, so
        // 0x80 becomes 0x001.
        if ((bits >> (7 - px)) & 1) lit |= static_cast<uint16_t>(1u << px);
    }
    if (cellWidth == 9 && ch >= 0xC0 && ch <= 0xDF && (bits & 1)) lit |= 1u << 8;
    return lit;
}

bool CursorIn(const Display& d, int column, int row) {
    return !d.CursorHidden() && column == d.cursorX && row == d.cursorY;
}

}  // namespace

CellLook LookOf(const Display& d, int column, int row, const RasterMoment& moment) {
    const uint8_t ch = d.Char(column, row);
    uint8_t attr = d.Attr(column, row);
    // This comes before the attribute is split, so the pointer's attribute also decides the
    // blinking.
    if (moment.pointer == CellPosition{column, row}) {
        attr = PointerAttribute(attr);
    }
    CellLook look;
    look.fore = TextColourRgb(d, attr & 15);
    // Bit 7 is either colour or blink: 0x9E has background 9 with bright backgrounds, otherwise
    // background 1 and a blinking glyph.
    look.back = TextColourRgb(d, d.brightBackgrounds ? attr >> 4 : (attr >> 4) & 7);
    const bool glyphShown = d.brightBackgrounds || !(attr & 0x80) || moment.blinkLit;
    const int width = CellWidth(d);
    if (glyphShown) {
        for (int line = 0; line < kCellHeight; ++line) {
            look.lit[line] = RowPixels(ch, d.font[ch * kCellHeight + line], width);
        }
    }
    // The cursor's shape is given in an 8-line cell; it covers the whole width.
    if (moment.cursorLit && CursorIn(d, column, row)) {
        const uint16_t full = static_cast<uint16_t>((1u << width) - 1);
        for (int line = d.cursorTop * 2; line <= d.cursorBottom * 2 + 1 && line < kCellHeight; ++line) {
            look.lit[line] = full;
        }
    }
    return look;
}

void RgbFrame::Resize(int w, int h) {
    width = w;
    height = h;
    rgb.assign(static_cast<size_t>(w) * h * 3, 0);
}

// The frame must already be sized, with the cell width the look was made for.
void DrawCell(RgbFrame& frame, int column, int row, int cellWidth, const CellLook& look) {
    const int left = (column - 1) * cellWidth;
    const int top = (row - 1) * kCellHeight;
    for (int line = 0; line < kCellHeight; ++line) {
        uint8_t* out = frame.At(left, top + line);
        for (int px = 0; px < cellWidth; ++px, out += 3) {
            const Rgb& c = (look.lit[line] >> px) & 1 ? look.fore : look.back;
            out[0] = c.red;
            out[1] = c.green;
            out[2] = c.blue;
        }
    }
}

RgbFrame RenderDisplay(const Display& d, const RasterMoment& moment) {
    const int width = CellWidth(d);
    RgbFrame frame;
    frame.Resize(Display::kColumns * width, d.rows * kCellHeight);
    for (int row = 1; row <= d.rows; ++row) {
        for (int column = 1; column <= Display::kColumns; ++column) {
            DrawCell(frame, column, row, width, LookOf(d, column, row, moment));
        }
    }
    return frame;
}
