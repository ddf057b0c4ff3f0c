#pragma once
// From palette entries to the colours a terminal takes.
#include <cstdint>
#include <string>

#include "console/core/Display.h"
#include "console/host/terminal/TerminalTraits.h"

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Text colour c (0..15) as the palette shows it, scaled to 8 bits.
Rgb TextColourRgb(const Display& display, int colour);

// The nearest xterm colour 16..255 (the 6x6x6 cube or the grey ramp).
uint8_t Nearest256(Rgb rgb);
// The nearest of the 16 standard PC text colours, as a PC colour number.
uint8_t NearestTextColour(Rgb rgb);
// PC colour order (blue is 1) to ANSI order (red is 1); bright stays +8.
uint8_t AnsiFromPc(uint8_t pcColour);

// A colour as the terminal is told it: packed RGB, a 256-colour index or an
// ANSI index 0..15, as the depth says.
uint32_t TerminalColour(ColourDepth depth, Rgb rgb);
// Appends the SGR parameters (no CSI, no final "m") that select it.
void AppendColourParameters(std::string& out, ColourDepth depth, uint32_t colour, bool background);
