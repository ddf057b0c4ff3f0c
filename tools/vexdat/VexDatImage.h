#pragma once
// The editor's resource file from the two character sets and the default palette.
#include <cstdint>
#include <vector>

#include "tools/vexdat/CharacterSet.h"

std::vector<uint8_t> BuildVexDat(const CharacterSet& editorFont, const CharacterSet& standardFont);
