#pragma once
// The editor's resource file: EditorFont, StandardFont, then the palette.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/vexdat/CharacterSet.h"

inline constexpr size_t kVexDatSize = 8960;

std::vector<uint8_t> BuildVexDat(const CharacterSet& editorFont, const CharacterSet& standardFont);
