#pragma once
// The PC numbers its eight colours with blue in bit 0 and red in bit 2;
// ANSI has red in bit 0 and blue in bit 2. The swap is its own inverse.
#include <array>
#include <cstdint>

inline constexpr std::array<uint8_t, 8> kAnsiColourOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// The ANSI colour of a PC colour's low three bits, and the way back.
constexpr uint8_t AnsiColourOfPc(int pcColour) { return kAnsiColourOfPc[pcColour & 7]; }
constexpr uint8_t PcColourOfAnsi(int ansiColour) { return kAnsiColourOfPc[ansiColour & 7]; }
