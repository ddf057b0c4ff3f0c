#pragma once
// The code points that show each CP437 byte, the usual one first, then
// the stand-ins fonts use for it.
#include <cstdint>
#include <vector>

std::vector<char32_t> Cp437CodePoints(uint8_t byte);
