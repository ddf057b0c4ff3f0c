#pragma once
// The two character sets of VEX.DAT: the canvas is shown in the standard one,
// the help screen in the editor's own.
#include <array>
#include <cstdint>

using FontGlyphs = std::array<uint8_t, 4096>;

struct DrawerFonts {
    const FontGlyphs* Editor = nullptr;
    const FontGlyphs* Standard = nullptr;
};
