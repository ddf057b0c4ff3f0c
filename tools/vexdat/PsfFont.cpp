/*
 * Turns the bytes of a PSF1 font into glyph rows and a map from code point to glyph. ParsePsf goes
 * through them front to back: a header of four bytes, the glyphs, then one table entry for each
 * glyph. The length is checked before each part is read, so a short file ends in FontError.
 */
#include "tools/vexdat/PsfFont.h"

#include <span>

#include "bytes/LittleEndian.h"
#include "tools/vexdat/FontError.h"

namespace {

constexpr uint8_t kMagic0 = 0x36, kMagic1 = 0x04;
constexpr uint8_t kMode512 = 0x01, kModeHasTable = 0x02, kModeHasSequences = 0x04;
constexpr uint16_t kSequenceStart = 0xFFFE, kEntryEnd = 0xFFFF;

}  // namespace

PsfFont ParsePsf(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4 || bytes[0] != kMagic0 || bytes[1] != kMagic1) throw FontError("not a PSF1 font");
    const uint8_t mode = bytes[2];
    if ((mode & (kModeHasTable | kModeHasSequences)) == 0) throw FontError("font has no Unicode table");
    PsfFont font;
    font.height = bytes[3];
    const int count = (mode & kMode512) ? 512 : 256;
    // With the 512 flag set and a height of 16 this is 512 * 16 = 8192 bytes, so the table starts
    // at byte 8196.
    const size_t glyphBytes = static_cast<size_t>(count) * font.height;
    if (bytes.size() < 4 + glyphBytes) throw FontError("font is shorter than its glyphs");
    font.glyphs.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(glyphBytes));

    // Each glyph's entry: code points, then optional sequences after 0xFFFE, then 0xFFFF.
    size_t at = 4 + glyphBytes;
    for (int glyph = 0; glyph < count; ++glyph) {
        // Starts afresh for each glyph, as a sequence in one entry says nothing about the next.
        bool inSequences = false;
        for (;;) {
            if (at + 2 > bytes.size()) throw FontError("Unicode table is cut short");
            const auto value = static_cast<uint16_t>(LittleEndian::Unsigned(std::span(bytes).subspan(at), 2));
            at += 2;
            if (value == kEntryEnd) break;
            if (value == kSequenceStart) {
                inSequences = true;  // combining sequences name no single code point
            } else if (!inSequences) {
                font.glyphOf.emplace(value, glyph);  // the first glyph listed for a code point wins
            }
        }
    }
    return font;
}
