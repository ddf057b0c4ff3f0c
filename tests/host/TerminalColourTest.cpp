// The sixteen text colours in a 256-colour terminal: never two on one index.
#include "console/host/vt/TerminalColour.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Rgb Eight(int r, int g, int b) {
    auto scale = [](int v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); };
    return {scale(r), scale(g), scale(b)};
}

// The standard VGA text colours, 6 bits a channel.
std::array<Rgb, 16> StandardColours() {
    const int levels[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
                               {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                               {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    std::array<Rgb, 16> colours;
    for (int c = 0; c < 16; ++c) colours[c] = Eight(levels[c][0], levels[c][1], levels[c][2]);
    return colours;
}

TEST(TerminalColourTest, DistinctColoursGetDistinctIndices) {
    std::array<Rgb, 16> standard = StandardColours();
    std::array<uint8_t, 16> indices = Distinct256(standard);
    EXPECT_EQ(std::set<uint8_t>(indices.begin(), indices.end()).size(), 16u);
    for (uint8_t index : indices) EXPECT_GE(index, 16);

    // Two entries one step apart; the better match keeps the nearest index.
    std::array<Rgb, 16> close = standard;
    close[3] = Eight(0, 26, 26);
    close[11] = Eight(0, 26, 27);
    indices = Distinct256(close);
    EXPECT_NE(indices[3], indices[11]);
    EXPECT_EQ(indices[3], Nearest256(close[3]));

    // Equal entries are one colour and share.
    std::array<Rgb, 16> equal = standard;
    equal[9] = equal[1];
    indices = Distinct256(equal);
    EXPECT_EQ(indices[9], indices[1]);
    EXPECT_EQ(std::set<uint8_t>(indices.begin(), indices.end()).size(), 15u);
}

}  // namespace
