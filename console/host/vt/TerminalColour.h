#pragma once
// From palette entries to the colours a terminal takes.
#include <array>
#include <cstdint>
#include <string>

#include "console/core/Display.h"
#include "console/host/vt/TerminalTraits.h"

// The nearest xterm colour 16..255 (the 6x6x6 cube or the grey ramp).
uint8_t Nearest256(Rgb rgb);
// xterm colours for all sixteen text colours at once, so that different
// colours never share an index: the best matches take their nearest index
// first, a colour whose nearest is taken gets the nearest one still free.
// Equal colours share one index.
std::array<uint8_t, 16> Distinct256(const std::array<Rgb, 16>& colours);
// PC colour order (blue is 1) to ANSI order (red is 1); bright stays +8.
uint8_t AnsiFromPc(uint8_t pcColour);

// The text colours as the terminal is told them: packed RGB or the
// 256-colour indices of Distinct256; with 16 colours the PC colour itself in
// ANSI order (a shade the terminal cannot show must not turn into another
// colour, as nearest-of-16 would make the default blue dark grey).
std::array<uint32_t, 16> TerminalColours(ColourDepth depth, const std::array<Rgb, 16>& colours);
// Appends the SGR parameters (no CSI, no final "m") that select it.
void AppendColourParameters(std::string& out, ColourDepth depth, uint32_t colour, bool background);
