/*
 * Turns a display's sixteen text colours into numbers that suit the terminal's colour depth, and
 * writes such a number as SGR parameters. At 256 colours TextColourMap::Update goes through
 * Distinct256, which starts from Nearest256 and settles clashes; the other depths map each slot by
 * itself. AppendColourParameters must be given the depth its number was made for, as the number
 * alone does not tell. The map keeps the last RGB values and numbers, and the next Update works
 * from both.
 */
#include "console/host/vt/TerminalColour.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "text/AnsiColours.h"

namespace {

constexpr std::array<uint8_t, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

int Distance(Rgb a, Rgb b) {
    int dr = a.red - b.red, dg = a.green - b.green, db = a.blue - b.blue;
    return dr * dr + dg * dg + db * db;
}

// The levels are unevenly spaced, so they are searched, not computed. A tie keeps the lower step:
// 115 is 20 away from both 95 and 135 and gives step 1.
int NearestCubeStep(uint8_t v) {
    int best = 0;
    for (int i = 1; i < 6; ++i) {
        if (std::abs(v - kCubeLevels[i]) < std::abs(v - kCubeLevels[best])) best = i;
    }
    return best;
}

void AppendDecimal(std::string& out, uint32_t value) {
    // Ten digits hold the largest uint32_t, 4294967295, so to_chars cannot run out of room.
    char digits[10];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(std::begin(digits), end);
}

}  // namespace

uint8_t Nearest256(Rgb rgb) {
    int r = NearestCubeStep(rgb.red), g = NearestCubeStep(rgb.green), b = NearestCubeStep(rgb.blue);
    Rgb cube{kCubeLevels[r], kCubeLevels[g], kCubeLevels[b]};
    int average = (rgb.red + rgb.green + rgb.blue) / 3;
    // Rounds to the nearest ramp level 8, 18 .. 238: an average of 128 gives step 12, level 128,
    // index 244. The clamp keeps near-white (255 would be step 25) on the ramp.
    int grey = std::clamp((average - 3) / 10, 0, 23);
    uint8_t greyLevel = static_cast<uint8_t>(8 + grey * 10);
    // On a tie the cube wins.
    if (Distance(rgb, {greyLevel, greyLevel, greyLevel}) < Distance(rgb, cube)) {
        return static_cast<uint8_t>(232 + grey);
    }
    return static_cast<uint8_t>(16 + r * 36 + g * 6 + b);
}

namespace {

// Takes only 16..255. Index 196 is cube 180, steps 5, 0, 0: pure red.
Rgb Xterm256Rgb(int index) {
    if (index >= 232) {
        uint8_t level = static_cast<uint8_t>(8 + (index - 232) * 10);
        return {level, level, level};
    }
    int cube = index - 16;
    return {kCubeLevels[cube / 36], kCubeLevels[cube / 6 % 6], kCubeLevels[cube % 6]};
}

// xterm colours for all sixteen text colours at once, so that different
// colours never share an index: the best matches take their nearest index
// first, a colour whose nearest is taken (or is its avoided index) gets the
// nearest one still free. Equal colours share one index.
std::array<uint8_t, 16> Distinct256(const std::array<Rgb, 16>& colours, const std::array<int, 16>& avoid) {
    std::array<uint8_t, 16> nearest{};
    std::array<int, 16> order{};
    for (int c = 0; c < 16; ++c) {
        nearest[c] = Nearest256(colours[c]);
        order[c] = c;
    }
    // Exact matches sort first, so a rough match cannot push them off their index; ties stay in
    // slot order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return Distance(colours[a], Xterm256Rgb(nearest[a])) < Distance(colours[b], Xterm256Rgb(nearest[b]));
    });
    std::array<uint8_t, 16> chosen{};
    std::array<int, 256> owner;
    owner.fill(-1);
    // An owned index is open only to a colour equal to its owner's. An avoid of -1 matches no
    // index and bars nothing.
    auto free = [&](int index, int c) {
        if (owner[index] >= 0) return colours[owner[index]] == colours[c];
        return index != avoid[c];
    };
    for (int c : order) {
        int index = nearest[c];
        if (!free(index, c)) {
            index = -1;
            // This finds an index each time: at most 15 of the 240 are owned and one avoided.
            for (int i = 16; i < 256; ++i) {
                if (!free(i, c)) continue;
                if (index < 0 || Distance(colours[c], Xterm256Rgb(i)) < Distance(colours[c], Xterm256Rgb(index))) {
                    index = i;
                }
            }
        }
        owner[index] = c;
        chosen[c] = static_cast<uint8_t>(index);
    }
    return chosen;
}

}  // namespace

// The OR keeps the bright bit: blue 1 becomes 4, bright blue 9 becomes 12.
uint8_t AnsiFromPc(uint8_t pcColour) { return static_cast<uint8_t>(AnsiColourOfPc(pcColour) | (pcColour & 8)); }

bool TextColourMap::Update(const Display& display) {
    std::array<Rgb, 16> rgb;
    for (int c = 0; c < 16; ++c) rgb[c] = TextColourRgb(display, c);
    if (known_ && rgb == rgb_) return false;
    std::array<int, 16> avoid;
    avoid.fill(-1);
    // Must run before colours_ and rgb_ are overwritten, as it compares with the last call.
    if (known_ && depth_ == ColourDepth::Xterm256) {
        for (int c = 0; c < 16; ++c) {
            if (Nearest256(rgb[c]) != Nearest256(rgb_[c])) avoid[c] = static_cast<int>(colours_[c]);
        }
    }
    std::array<uint8_t, 16> indices{};
    if (depth_ == ColourDepth::Xterm256) indices = Distinct256(rgb, avoid);
    for (int c = 0; c < 16; ++c) {
        switch (depth_) {
            case ColourDepth::TrueColour:
                colours_[c] = (uint32_t{rgb[c].red} << 16) | (uint32_t{rgb[c].green} << 8) | rgb[c].blue;
                break;
            case ColourDepth::Xterm256:
                colours_[c] = indices[c];
                break;
            case ColourDepth::Ansi16:
                colours_[c] = AnsiFromPc(static_cast<uint8_t>(c));
                break;
        }
    }
    rgb_ = rgb;
    known_ = true;
    return true;
}

void AppendColourParameters(std::string& out, ColourDepth depth, uint32_t colour, bool background) {
    switch (depth) {
        case ColourDepth::TrueColour:
            out += background ? "48;2;" : "38;2;";
            AppendDecimal(out, (colour >> 16) & 0xFF);
            out += ';';
            AppendDecimal(out, (colour >> 8) & 0xFF);
            out += ';';
            AppendDecimal(out, colour & 0xFF);
            return;
        case ColourDepth::Xterm256:
            out += background ? "48;5;" : "38;5;";
            AppendDecimal(out, colour);
            return;
        case ColourDepth::Ansi16:
            break;
    }
    // Background 12 gives 100 + 4 = 104.
    const uint32_t base = colour < 8 ? (background ? 40 : 30) : (background ? 100 : 90);
    AppendDecimal(out, base + (colour & 7));
}
