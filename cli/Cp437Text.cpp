#include "cli/Cp437Text.h"

#include <cstdio>
#include <span>

#include "cli/CommandError.h"
#include "text/Cp437.h"
#include "text/Utf8Decode.h"
#include "text/Utf8Encode.h"

namespace {

// CP437 draws NUL as a blank; printed as the symbol for it, a NUL in a
// file can be seen, and reaches no terminal, CSV or pipe as a control.
constexpr char32_t kNulSymbol = 0x2400;

std::string CodePoint(char32_t cp) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(cp));
    return text;
}

}  // namespace

std::string Utf8FromCp437(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) AppendUtf8(out, b == 0 ? kNulSymbol : Cp437ToUnicode(static_cast<uint8_t>(b)));
    return out;
}

std::string Cp437FromUtf8(std::string_view text) {
    std::string out;
    const std::span<const uint8_t> all(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    size_t at = 0;
    while (at < all.size()) {
        Utf8Char c{Utf8::Complete, all[at], 1};
        if (all[at] >= 0x80) c = DecodeUtf8(all.subspan(at));
        if (c.status != Utf8::Complete)
            throw CommandError("not UTF-8 at byte " + std::to_string(at + 1) + " of \"" + std::string(text) + "\"");
        const int b = c.cp == kNulSymbol ? 0 : UnicodeToCp437(c.cp);
        if (b < 0) {
            std::string shown;
            AppendUtf8(shown, c.cp);
            throw CommandError("\"" + shown + "\" (" + CodePoint(c.cp) + ") has no character in CP437");
        }
        out += static_cast<char>(b);
        at += c.length;
    }
    return out;
}
