#pragma once
// A display character set for the CP437 bytes, taken from console fonts.
#include <array>
#include <cstdint>
#include <vector>

#include "tools/vexdat/PsfFont.h"

using CharacterSet = std::array<uint8_t, 4096>;  // 256 glyphs of 16 rows

// Each byte's glyph comes from the first font that has one of its code
// points (Cp437CodePoints order); byte 0 is blank. Throws FontError when a
// byte has no glyph in any font, a font is not 8x16, or two non-blank bytes
// would look the same (a font table that lends one glyph to several
// characters, such as double box lines drawn single).
CharacterSet BuildCharacterSet(const std::vector<PsfFont>& fonts);
