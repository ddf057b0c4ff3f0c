#pragma once
// Code page 437: the glyph each byte shows in PC text mode, as Unicode.
#include <cstdint>
#include <span>

// The primary code point of byte b (0x00-0x1F and 0x7F are the VGA symbols).
char32_t Cp437ToUnicode(uint8_t b);
// Other code points a font may hold for byte b's glyph, best first.
std::span<const char32_t> Cp437Alternates(uint8_t b);
// The byte showing code point cp, or -1 when no glyph shows it. Primaries
// win over alternates; control characters other than NUL have none.
int UnicodeToCp437(char32_t cp);
