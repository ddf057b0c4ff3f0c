// Drawing the display as a VGA would show it, into a PNG file.
#include <png.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"

namespace {

constexpr int kGlyphRows = 16;

// Whether pixel column px (0..8) of glyph row `bits` is lit. The ninth column
// repeats the eighth for the line-drawing characters, as a VGA does.
bool Lit(uint8_t ch, uint8_t bits, int px) {
    if (px < 8) return (bits >> (7 - px)) & 1;
    return ch >= 0xC0 && ch <= 0xDF && (bits & 1);
}

// Scan lines of the 16-line cell that the cursor covers (its shape is given
// in an 8-line cell).
bool InCursor(const Display& d, int x, int y, int line) {
    if (d.CursorHidden() || x != d.cursorX || y != d.cursorY) return false;
    return line >= d.cursorTop * 2 && line <= d.cursorBottom * 2 + 1;
}

}  // namespace

void HeadlessHost::RenderPng(const std::string& path) const {
    const Display& d = Console::Vga();
    const int cellWidth = d.nineDotCells ? 9 : 8;
    const int width = Display::kColumns * cellWidth;
    const int height = d.rows * kGlyphRows;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);

    for (int y = 1; y <= d.rows; ++y) {
        for (int x = 1; x <= Display::kColumns; ++x) {
            const uint8_t ch = d.Char(x, y);
            const uint8_t attr = d.Attr(x, y);
            // Without bright backgrounds bit 7 blinks; the picture shows the lit phase.
            const Rgb fore = TextColourRgb(d, attr & 15);
            const Rgb back = TextColourRgb(d, d.brightBackgrounds ? attr >> 4 : (attr >> 4) & 7);
            for (int line = 0; line < kGlyphRows; ++line) {
                const uint8_t bits = d.font[ch * kGlyphRows + line];
                const bool cursor = InCursor(d, x, y, line);
                for (int px = 0; px < cellWidth; ++px) {
                    const Rgb& c = cursor || Lit(ch, bits, px) ? fore : back;
                    size_t at = ((static_cast<size_t>(y - 1) * kGlyphRows + line) * width +
                                 static_cast<size_t>(x - 1) * cellWidth + px) * 3;
                    pixels[at] = c.red;
                    pixels[at + 1] = c.green;
                    pixels[at + 2] = c.blue;
                }
            }
        }
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write the picture: " + message);
    }
}
