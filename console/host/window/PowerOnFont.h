#pragma once
// The character set a window starts with, as a VGA starts with its own:
// StandardFont, taken from VEX.DAT when the programs are built.
#include <array>
#include <cstdint>

extern const std::array<uint8_t, 4096> kPowerOnFont;
