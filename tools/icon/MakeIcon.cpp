// Draws the desktop icon from the editor's own font: "VEX" in yellow on the
// main menu's blue, a double frame around it, as the PC screen shows them.
//   make-icon VEX.DAT icon.png
#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "formats/vexdat/ResourceImageData.h"

namespace {

constexpr int kSize = 48;
constexpr int kGlyphHeight = 16;
struct Colour {
    uint8_t red, green, blue;
};
// The standard palette's blue, yellow and white, scaled from 6 to 8 bits.
constexpr Colour kBlue{0, 0, 170}, kYellow{255, 255, 85}, kWhite{255, 255, 255};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-icon VEX.DAT icon.png\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < static_cast<size_t>(ResourceImageData::kSize)) {
        std::fprintf(stderr, "make-icon: %s is too short\n", argv[1]);
        return 1;
    }
    const ResourceImageData image = ResourceImageData::FromBytes(bytes.data());

    std::vector<uint8_t> rgba(kSize * kSize * 4);
    auto plot = [&](int x, int y, Colour c) {
        uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
        p[0] = c.red;
        p[1] = c.green;
        p[2] = c.blue;
        p[3] = 255;
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) plot(x, y, kBlue);
    }
    // A double frame, as the drawer's boxes have.
    for (int line : {1, 3}) {
        for (int i = line; i < kSize - line; ++i) {
            plot(i, line, kWhite);
            plot(i, kSize - 1 - line, kWhite);
            plot(line, i, kWhite);
            plot(kSize - 1 - line, i, kWhite);
        }
    }
    // Three glyphs of 8 x 16, their pixels 1.5 wide: 36 x 16 at (6, 16).
    const char text[] = "VEX";
    for (int g = 0; g < 3; ++g) {
        const uint8_t* glyph = &image.EditorFont[static_cast<size_t>(text[g]) * kGlyphHeight];
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int x = 0; x < 12; ++x) {
                if (glyph[row] & (0x80 >> (x * 2 / 3))) plot(6 + g * 12 + x, 16 + row, kYellow);
            }
        }
    }

    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = kSize;
    out.height = kSize;
    out.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&out, argv[2], 0, rgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "make-icon: cannot write %s: %s\n", argv[2], out.message);
        return 1;
    }
    return 0;
}
