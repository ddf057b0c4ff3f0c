#pragma once
// Palette, character set, cell width and the display check.
#include <cstdint>

namespace Screen {

void GetPalette(uint8_t* buffer, int first, int count);
void SetPalette(const uint8_t* data, int first, int count);
void SetPaletteEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
void Set8DotCells();
void Set9DotCells();
bool Is9DotCells();
bool IsVGA();

}  // namespace Screen

// The exit code of a program that refuses to run without a VGA (the
// operating system sees 174).
inline constexpr int kExitNoVga = 942;

// size is the glyph byte count less one (4095 for a full set).
void LoadFont(const uint8_t* glyphs, int size);
