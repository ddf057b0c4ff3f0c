#include "console/host/vt/TerminalColour.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int Distance(Rgb a, Rgb b) {
    int dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
    return dr * dr + dg * dg + db * db;
}

int NearestCubeStep(uint8_t v) {
    int best = 0;
    for (int i = 1; i < 6; ++i) {
        if (std::abs(v - kCubeLevels[i]) < std::abs(v - kCubeLevels[best])) best = i;
    }
    return best;
}

}  // namespace

uint8_t Nearest256(Rgb rgb) {
    int r = NearestCubeStep(rgb.red), g = NearestCubeStep(rgb.green), b = NearestCubeStep(rgb.blue);
    Rgb cube{kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]};
    int average = (rgb.red + rgb.green + rgb.blue) / 3;
    int grey = std::clamp((average - 3) / 10, 0, 23);
    uint8_t greyLevel = static_cast<uint8_t>(8 + grey * 10);
    if (Distance(rgb, {greyLevel, greyLevel, greyLevel}) < Distance(rgb, cube)) {
        return static_cast<uint8_t>(232 + grey);
    }
    return static_cast<uint8_t>(16 + r * 36 + g * 6 + b);
}

uint8_t AnsiFromPc(uint8_t pcColour) {
    static constexpr std::array<uint8_t, 8> kAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
    return static_cast<uint8_t>(kAnsi[pcColour & 7] | (pcColour & 8));
}

uint32_t TerminalColour(ColourDepth depth, const Display& display, int colour) {
    Rgb rgb = TextColourRgb(display, colour);
    switch (depth) {
        case ColourDepth::TrueColour:
            return (uint32_t{rgb.red} << 16) | (uint32_t{rgb.green} << 8) | rgb.blue;
        case ColourDepth::Xterm256:
            return Nearest256(rgb);
        case ColourDepth::Ansi16:
            break;
    }
    return AnsiFromPc(static_cast<uint8_t>(colour));
}

void AppendColourParameters(std::string& out, ColourDepth depth, uint32_t colour, bool background) {
    switch (depth) {
        case ColourDepth::TrueColour:
            out += background ? "48;2;" : "38;2;";
            out += std::to_string((colour >> 16) & 0xFF) + ';' + std::to_string((colour >> 8) & 0xFF) +
                   ';' + std::to_string(colour & 0xFF);
            return;
        case ColourDepth::Xterm256:
            out += background ? "48;5;" : "38;5;";
            out += std::to_string(colour);
            return;
        case ColourDepth::Ansi16:
            break;
    }
    int base = colour < 8 ? (background ? 40 : 30) : (background ? 100 : 90);
    out += std::to_string(base + static_cast<int>(colour & 7));
}
