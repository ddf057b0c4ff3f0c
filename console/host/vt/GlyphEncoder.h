#pragma once
// The bytes a glyph goes out as in the terminal's character set: UTF-8; the
// PC's own bytes (CP437), as BBS terminals take them; or another character
// set of the locale (Latin-1, ASCII in the C locale), where what it lacks is
// drawn with the closest ASCII, boxes and shades included. Pure: no I/O.
#include <cstddef>
#include <string>
#include <unordered_map>

#include "console/host/vt/TerminalTraits.h"

class GlyphEncoder {
public:
    explicit GlyphEncoder(const TerminalTraits& traits);

    void Append(std::string& out, char32_t glyph) const;
    size_t Length(char32_t glyph) const;

private:
    bool utf8_;
    // Every glyph a cell can show (TerminalGlyph of each byte), encoded.
    std::unordered_map<char32_t, std::string> bytes_;
};

// The closest ASCII for a line, corner, block or shade; 0 when there is none.
char AsciiForShape(char32_t glyph);
