/*
 * Builds a table from glyph to output bytes once, at construction, so that writing a glyph later
 * is a lookup with no conversion. The constructor walks the 256 byte values, asks TerminalGlyph
 * what each one shows, and encodes that glyph for CP437 or for the named codeset. Both paths fall
 * back to a similar ASCII shape, then to an unaccented letter, then to '?'. UTF-8 skips the table
 * and is computed per glyph. Append and Length read the same table, so they must agree on every
 * fallback.
 */
#include "console/host/vt/GlyphEncoder.h"

#include <iconv.h>

#include "console/host/vt/FrameWriter.h"
#include "text/Utf8Encode.h"

namespace {

// NOLINTNEXTLINE(performance-no-int-to-ptr): the failure marker is iconv's own.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// One glyph through iconv; empty when the character set has no such character.
std::string Convert(char32_t glyph, const std::string& codeset) {
    iconv_t cd = iconv_open(codeset.c_str(), "UTF-32LE");
    if (cd == kNoConverter) return {};
    // Laid out low byte first by hand to match UTF-32LE on a host of any byte order: U+2500
    // becomes 00 25 00 00.
    char in[4] = {static_cast<char>(glyph & 0xFF), static_cast<char>((glyph >> 8) & 0xFF),
                  static_cast<char>((glyph >> 16) & 0xFF), static_cast<char>(glyph >> 24)};
    char out[16];
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = sizeof in, outLeft = sizeof out;
    size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1) || inLeft != 0) return {};
    return std::string(out, static_cast<size_t>(outPtr - out));
}

// Latin-1's letters without their accents (é as e); '?' for anything else.
char AsciiForLetter(char32_t glyph) {
    // One entry per code point from 0xC0 to 0xFF, 64 in all: é is 0xE9, index 41, 'e'.
    static constexpr char kLetters[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPsaaaaaaaceeeeiiiidnooooo/ouuuuypy";
    if (glyph >= 0xC0 && glyph <= 0xFF) return kLetters[glyph - 0xC0];
    return '?';
}

std::string Cp437Bytes(uint8_t b, char32_t glyph) {
    // Below 0x20 and at 0x7F a BBS terminal takes the byte as a control.
    if (b >= 0x80 && b < 0xFF) return std::string(1, static_cast<char>(b));
    if (glyph < 0x80) return std::string(1, static_cast<char>(glyph));
    char ascii = AsciiForShape(glyph);
    return std::string(1, ascii ? ascii : AsciiForLetter(glyph));
}

std::string CodesetBytes(char32_t glyph, const std::string& codeset) {
    // The exact character goes first, so a codeset that has é keeps it; only what fails to convert
    // is approximated.
    if (std::string exact = Convert(glyph, codeset); !exact.empty()) return exact;
    if (char ascii = AsciiForShape(glyph)) return std::string(1, ascii);
    return std::string(1, AsciiForLetter(glyph));
}

}  // namespace

char AsciiForShape(char32_t g) {
    switch (g) {
        case U'─':
        case U'━':
            return '-';
        case U'═':
            return '=';
        case U'│':
        case U'┃':
        case U'║':
            return '|';
        case U'░':
            return '.';
        case U'▒':
            return ':';
        case U'▓':
        case U'█':
        case U'■':
            return '#';
        case U'▀':
            return '"';
        case U'▄':
            return '_';
        case U'▌':
        case U'▐':
            return '|';
        case U'←':
            return '<';
        case U'→':
            return '>';
        case U'↑':
            return '^';
        case U'↓':
            return 'v';
        case U'·':
        case U'∙':
            return '.';
        case U'•':
            return '*';
        default:
            break;
    }
    // Every other line-drawing glyph is a corner, a tee or a cross.
    if (g >= U'┌' && g <= U'╬') return '+';
    // Zero tells the callers to try AsciiForLetter next.
    return 0;
}

GlyphEncoder::GlyphEncoder(const TerminalTraits& traits) : utf8_(traits.charset == GlyphCharset::Utf8) {
    if (utf8_) return;
    // An int counter, since a uint8_t would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b) {
        const char32_t glyph = TerminalGlyph(static_cast<uint8_t>(b));
        // When several bytes show one glyph, the lowest byte decides its encoding.
        if (bytes_.contains(glyph)) continue;
        bytes_[glyph] = traits.charset == GlyphCharset::Cp437 ? Cp437Bytes(static_cast<uint8_t>(b), glyph)
                                                              : CodesetBytes(glyph, traits.codeset);
    }
}

void GlyphEncoder::Append(std::string& out, char32_t glyph) const {
    if (utf8_) {
        AppendUtf8(out, glyph);
        return;
    }
    auto it = bytes_.find(glyph);
    out += it != bytes_.end() ? it->second : std::string("?");
}

size_t GlyphEncoder::Length(char32_t glyph) const {
    // UTF-8 size by code point: U+00E9 takes 2 bytes, U+2500 takes 3.
    if (utf8_) return glyph < 0x80 ? 1 : glyph < 0x800 ? 2 : glyph < 0x10000 ? 3 : 4;
    auto it = bytes_.find(glyph);
    // 1 is the size of the "?" that Append writes for a glyph outside the table.
    return it != bytes_.end() ? it->second.size() : 1;
}
