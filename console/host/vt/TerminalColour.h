#pragma once
// From palette entries to the colours a terminal takes.
#include <cstdint>
#include <string>

#include "console/core/Display.h"
#include "console/host/vt/TerminalTraits.h"

// The nearest xterm colour 16..255 (the 6x6x6 cube or the grey ramp).
uint8_t Nearest256(Rgb rgb);
// PC colour order (blue is 1) to ANSI order (red is 1); bright stays +8.
uint8_t AnsiFromPc(uint8_t pcColour);

// Text colour c as the terminal is told it: packed RGB or the nearest
// 256-colour index of its palette entry; with 16 colours the PC colour itself
// in ANSI order (a shade the terminal cannot show must not turn into another
// colour, as nearest-of-16 would make the default blue dark grey).
uint32_t TerminalColour(ColourDepth depth, const Display& display, int colour);
// Appends the SGR parameters (no CSI, no final "m") that select it.
void AppendColourParameters(std::string& out, ColourDepth depth, uint32_t colour, bool background);
