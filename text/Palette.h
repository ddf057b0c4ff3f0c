#pragma once
// Palettes: 256 entries of red, green and blue, each 0..63 as a DAC keeps
// them, and how an entry looks on an eight-bit screen.
#include <array>
#include <cstdint>

using PaletteBytes = std::array<uint8_t, 768>;

// Palette entry that shows text colour c (0..15).
inline constexpr std::array<uint8_t, 16> TextColourDacIndex = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The adapter's power-on palette: entries 0..63 by the EGA rule, the rest black.
PaletteBytes EgaPalette();

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A DAC value (its low six bits) on the eight-bit scale: 63 is 255.
constexpr uint8_t Scale6To8(uint8_t value) {
    value &= 63;
    return static_cast<uint8_t>((value << 2) | (value >> 4));
}
