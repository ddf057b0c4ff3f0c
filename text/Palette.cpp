#include "text/Palette.h"

PaletteBytes EgaPalette() {
    PaletteBytes palette{};
    for (int n = 0; n < 64; ++n) {
        // Bits 2, 1 and 0 give two thirds of red, green and blue; bits 5, 4 and 3 the last third.
        auto bit = [n](int b) { return (n >> b) & 1; };
        palette[n * 3 + 0] = static_cast<uint8_t>(42 * bit(2) + 21 * bit(5));
        palette[n * 3 + 1] = static_cast<uint8_t>(42 * bit(1) + 21 * bit(4));
        palette[n * 3 + 2] = static_cast<uint8_t>(42 * bit(0) + 21 * bit(3));
    }
    return palette;
}
