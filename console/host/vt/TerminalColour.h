#pragma once
// From palette entries to the colours a terminal takes.
#include <array>
#include <cstdint>
#include <string>

#include "console/core/Display.h"
#include "console/host/vt/TerminalTraits.h"

// The nearest xterm colour 16..255 (the 6x6x6 cube or the grey ramp).
uint8_t Nearest256(Rgb rgb);
// PC colour order (blue is 1) to ANSI order (red is 1); bright stays +8.
uint8_t AnsiFromPc(uint8_t pcColour);

// The terminal colours of a display's sixteen text colours, worked out
// again when its palette changes: packed RGB; or xterm indices 16..255,
// different colours on different indices, and a colour stepped onto another
// nearest index never keeping the one it had, so that every such step shows;
// or with 16 colours the PC colour itself in ANSI order (a shade the terminal
// cannot show must not turn into another colour, as nearest-of-16 would make
// the default blue dark grey).
class TextColourMap {
public:
    explicit TextColourMap(ColourDepth depth) : depth_(depth) {}
    // True when the text colours differ from the last call's (always on the first).
    bool Update(const Display& display);
    uint32_t operator[](int colour) const { return colours_[colour & 15]; }

private:
    ColourDepth depth_;
    bool known_ = false;
    std::array<Rgb, 16> rgb_{};  // the text colours the terminal colours were made for
    std::array<uint32_t, 16> colours_{};
};

// Appends the SGR parameters (no CSI, no final "m") that select it.
void AppendColourParameters(std::string& out, ColourDepth depth, uint32_t colour, bool background);
