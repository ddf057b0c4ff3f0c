/*
 * Changes the palette, cell width and font held in the Display. The setters call ScreenOperation
 * first, so the host is in screen mode before the state changes; the getters leave the mode alone.
 */
#include "console/VideoControl.h"

#include <algorithm>
#include <cstring>

#include "console/core/Console.h"

namespace {

// The bytes of count entries from first that lie inside the 256 entries.
int PaletteSpan(int first, int count) {
    // Clips instead of refusing: 10 entries from 250 give 6 entries, or 18 bytes. A first outside
    // the table or a count below 1 gives 0, and the callers then copy nothing.
    if (first < 0 || first >= 256 || count <= 0) return 0;
    return std::min(count, 256 - first) * 3;
}

}  // namespace

namespace Screen {

void GetPalette(uint8_t* buffer, int first, int count) {
    int bytes = PaletteSpan(first, count);
    if (bytes > 0) std::memcpy(buffer, Console::Vga().palette.data() + first * 3, bytes);
}

void SetPalette(const uint8_t* data, int first, int count) {
    Console::ScreenOperation();
    int bytes = PaletteSpan(first, count);
    // A DAC keeps six bits of each value.
    for (int i = 0; i < bytes; ++i) Console::Vga().palette[first * 3 + i] = data[i] & 0x3F;
}

void SetPaletteEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t entry[3] = {red, green, blue};
    SetPalette(entry, index, 1);
}

void Set8DotCells() {
    Console::ScreenOperation();
    Console::Vga().nineDotCells = false;
}

void Set9DotCells() {
    Console::ScreenOperation();
    Console::Vga().nineDotCells = true;
}

bool Is9DotCells() { return Console::Vga().nineDotCells; }

bool IsVGA() { return Console::CurrentHost().IsColourDisplay(); }

}  // namespace Screen

void LoadFont(const uint8_t* glyphs, int size) {
    // A size of 4095 gives 16 bytes a glyph; a size below 255 gives 0 and is ignored.
    const int glyphBytes = (size + 1) / 256;
    if (glyphBytes <= 0) return;
    Console::ScreenOperation();
    auto& font = Console::Vga().font;
    // Glyphs of fewer than 16 rows are copied to the top of their slot, and this leaves the rest
    // blank.
    font.fill(0);
    const int shown = std::min(glyphBytes, 16);  // the character cell has 16 scan lines
    for (int ch = 0; ch < 256; ++ch) {
        std::memcpy(font.data() + ch * 16, glyphs + ch * glyphBytes, shown);
    }
}
