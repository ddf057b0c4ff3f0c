#pragma once
// A colour in one of the terminal's own 16 slots as the terminal reports it,
// each component scaled to 16 bits so that writing it back gives the same colour.
#include <array>
#include <cstdint>

struct SlotColour {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    bool operator==(const SlotColour&) const = default;
};

using SlotColours = std::array<SlotColour, 16>;
