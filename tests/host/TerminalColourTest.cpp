// The sixteen text colours in a 256-colour terminal: never two on one index,
// and a palette step shows whenever it moves a colour's nearest index.
#include "console/host/vt/TerminalColour.h"

#include <gtest/gtest.h>

#include <set>

#include "formats/config/ConfigRecord.h"
#include "text/Palette.h"

namespace {

Display WithPalette(const PaletteBytes& palette) {
    Display d;
    d.palette = palette;
    return d;
}

uint8_t& Channel(Display& d, int colour, int channel) { return d.palette[TextColourDacIndex[colour] * 3 + channel]; }

std::set<uint32_t> IndicesOf(const TextColourMap& map) {
    std::set<uint32_t> indices;
    for (int c = 0; c < 16; ++c) indices.insert(map[c]);
    return indices;
}

// The different text colours, packed.
std::set<uint32_t> ColoursOf(const Display& d) {
    std::set<uint32_t> colours;
    for (int c = 0; c < 16; ++c) {
        Rgb rgb = TextColourRgb(d, c);
        colours.insert(uint32_t{rgb.red} << 16 | uint32_t{rgb.green} << 8 | rgb.blue);
    }
    return colours;
}

TEST(TextColourMapTest, DistinctColoursGetDistinctIndices) {
    // The editor's own palette, whose three cyan-blue shades are nearest to
    // one index, and the adapter's power-on one.
    for (const PaletteBytes& palette : {DefaultPalette(), EgaPalette()}) {
        TextColourMap map(ColourDepth::Xterm256);
        map.Update(WithPalette(palette));
        std::set<uint32_t> indices = IndicesOf(map);
        EXPECT_EQ(indices.size(), 16u);
        EXPECT_GE(*indices.begin(), 16u);
    }

    // Two entries one step apart; the better match keeps the nearest index.
    Display d = WithPalette(EgaPalette());
    Channel(d, 3, 1) = 26, Channel(d, 3, 2) = 26;
    Channel(d, 11, 0) = 0, Channel(d, 11, 1) = 26, Channel(d, 11, 2) = 27;
    TextColourMap map(ColourDepth::Xterm256);
    map.Update(d);
    EXPECT_NE(map[3], map[11]);
    EXPECT_EQ(map[3], Nearest256(TextColourRgb(d, 3)));

    // Equal entries are one colour and share.
    for (int k = 0; k < 3; ++k) Channel(d, 9, k) = Channel(d, 1, k);
    map.Update(d);
    EXPECT_EQ(map[9], map[1]);
    EXPECT_EQ(IndicesOf(map).size(), 15u);
}

TEST(TextColourMapTest, EveryStepThatMovesTheNearestIndexShows) {
    // Each channel of each colour of the editor's palette stepped all the way
    // up and all the way down, one step at a time as setup's palette editor goes.
    for (int colour = 0; colour < 16; ++colour) {
        for (int channel = 0; channel < 3; ++channel) {
            Display d = WithPalette(DefaultPalette());
            TextColourMap map(ColourDepth::Xterm256);
            map.Update(d);
            for (int step : {+1, -1}) {
                for (uint8_t& value = Channel(d, colour, channel); value + step >= 0 && value + step <= 63;) {
                    const uint8_t nearestBefore = Nearest256(TextColourRgb(d, colour));
                    const uint32_t shownBefore = map[colour];
                    value = static_cast<uint8_t>(value + step);
                    ASSERT_TRUE(map.Update(d));
                    SCOPED_TRACE(testing::Message()
                                 << "colour " << colour << " channel " << channel << " at " << int(value));
                    if (Nearest256(TextColourRgb(d, colour)) != nearestBefore) {
                        ASSERT_NE(map[colour], shownBefore);
                    }
                    ASSERT_EQ(IndicesOf(map).size(), ColoursOf(d).size());
                }
            }
        }
    }
}

}  // namespace
