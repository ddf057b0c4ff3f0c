/*
 * Overlays the replaced text colours on the EGA palette once and hands out that same palette on
 * each call.
 */
#include "formats/config/ConfigRecord.h"

namespace {

struct Entry {
    int index;
    uint8_t red, green, blue;
};

// The text colours the editor ships with, where they differ from the EGA rule.
constexpr Entry kReplaced[] = {
    {1, 0, 20, 26},  {2, 0, 26, 20},  {3, 0, 26, 26},  {4, 26, 0, 0},  {5, 26, 26, 42},  {20, 26, 26, 0},
    {57, 0, 40, 52}, {58, 0, 52, 40}, {59, 0, 52, 52}, {60, 52, 0, 0}, {61, 39, 39, 63}, {62, 63, 63, 0},
};

PaletteBytes BuildDefaultPalette() {
    PaletteBytes palette = EgaPalette();
    for (const Entry& e : kReplaced) {
        // Three bytes per colour: entry 20 fills bytes 60, 61 and 62.
        palette[e.index * 3 + 0] = e.red;
        palette[e.index * 3 + 1] = e.green;
        palette[e.index * 3 + 2] = e.blue;
    }
    return palette;
}

}  // namespace

const PaletteBytes& DefaultPalette() {
    // Built at the first call; the reference stays valid until the program ends.
    static const PaletteBytes palette = BuildDefaultPalette();
    return palette;
}
