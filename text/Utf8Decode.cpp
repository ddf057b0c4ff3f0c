/*
 * Decodes one character: the lead byte sets the length and the second byte's range, then each
 * following byte adds six bits.
 */
#include "text/Utf8Decode.h"

Utf8Char DecodeUtf8(std::span<const uint8_t> in) {
    Utf8Char c;
    const uint8_t lead = in[0];
    uint8_t low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        c.length = 2;
        c.cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c.length = 3;
        c.cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c.length = 4;
        c.cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        // ASCII also ends here as Invalid, so VisibleText handles it before calling.
        return c;
    }
    for (size_t i = 1; i < c.length; ++i) {
        if (i >= in.size()) {
            c.status = Utf8::Partial;
            return c;
        }
        const uint8_t b = in[i];
        // Status is still Invalid here although length is set, so length counts only for Complete
        // or Partial.
        if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return c;
        c.cp = (c.cp << 6) | (b & 0x3F);
    }
    c.status = Utf8::Complete;
    return c;
}
