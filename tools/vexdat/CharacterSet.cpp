/*
 * Builds a 4096-byte set by looking up bytes 1 to 255 in the fonts and copying each glyph's 16
 * rows to offset byte * 16. Missing and repeated glyphs are gathered as text while the loop goes
 * on, so one FontError names them all. The height check comes first because the copy takes 16 rows
 * from whichever font matches.
 */
#include "tools/vexdat/CharacterSet.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "tools/vexdat/Cp437Unicode.h"
#include "tools/vexdat/FontError.h"

namespace {

constexpr int kRows = 16;
using GlyphRows = std::array<uint8_t, kRows>;

std::string Hex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// Tries all of the byte's code points in one font before the next, so an alternate in an earlier
// font beats the usual code point in a later one. The pointer leads into that font's glyphs and
// lasts only as long as they do.
const uint8_t* FindGlyph(const std::vector<PsfFont>& fonts, uint8_t byte) {
    for (const PsfFont& font : fonts) {
        for (char32_t codePoint : Cp437CodePoints(byte)) {
            auto it = font.glyphOf.find(codePoint);
            if (it != font.glyphOf.end()) return font.Glyph(it->second);
        }
    }
    return nullptr;
}

bool IsBlank(const GlyphRows& rows) {
    return std::all_of(rows.begin(), rows.end(), [](uint8_t row) { return row == 0; });
}

}  // namespace

CharacterSet BuildCharacterSet(const std::vector<PsfFont>& fonts) {
    for (const PsfFont& font : fonts) {
        if (font.height != kRows) throw FontError("font glyphs are not 8x16");
    }
    CharacterSet set{};
    std::string problems;
    std::map<GlyphRows, int> firstWithGlyph;
    for (int byte = 1; byte < 256; ++byte) {
        const uint8_t* glyph = FindGlyph(fonts, static_cast<uint8_t>(byte));
        if (glyph == nullptr) {
            problems += " 0x" + Hex(byte, 2) + " has no glyph (U+" + Hex(Cp437CodePoints(byte)[0], 4) + ");";
            continue;
        }
        GlyphRows rows;
        std::copy_n(glyph, kRows, rows.begin());
        std::copy(rows.begin(), rows.end(), set.begin() + byte * kRows);
        // Blank glyphs may repeat, so they stay out of the duplicate check.
        if (IsBlank(rows)) continue;
        auto [it, added] = firstWithGlyph.emplace(rows, byte);
        if (!added) problems += " 0x" + Hex(it->second, 2) + " and 0x" + Hex(byte, 2) + " share a glyph;";
    }
    if (!problems.empty()) throw FontError("character set incomplete:" + problems);
    return set;
}
