#pragma once
// A console font in the PSF1 format, with its Unicode table.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct PsfFont {
    int height = 0;                             // bytes per glyph (8 pixels wide)
    std::vector<uint8_t> glyphs;                // glyph count * height bytes
    std::unordered_map<char32_t, int> glyphOf;  // code point -> glyph index

    const uint8_t* Glyph(int index) const { return glyphs.data() + static_cast<size_t>(index) * height; }
};

// Throws FontError for anything but a complete PSF1 font with a Unicode table.
PsfFont ParsePsf(const std::vector<uint8_t>& bytes);
