/*
 * Rewrites control bytes and bytes that do not decode as visible characters. LineModeText cuts its
 * text at line ends and bells, passes each piece through VisibleText and puts those controls back
 * itself.
 */
#include "console/core/VisibleText.h"

#include "console/core/Utf8Decode.h"

namespace {

void AppendHex(std::string& out, uint8_t b) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
}

}  // namespace

std::string VisibleText(std::string_view text) {
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < bytes.size();) {
        const uint8_t b = bytes[at];
        if (b < 0x20 || b == 0x7F) {
            out += '^';
            // Flipping bit 6 gives the caret form: 7 becomes "^G" and 0x7F becomes "^?".
            out += static_cast<char>(b ^ 0x40);
            ++at;
        } else if (b < 0x80) {
            out += static_cast<char>(b);
            ++at;
        } else if (const Utf8Char c = DecodeUtf8(bytes.subspan(at)); c.status == Utf8::Complete && c.cp >= 0xA0) {
            out.append(text.substr(at, c.length));
            at += c.length;
        } else {
            // A decoded character below 0xA0 is escaped whole, U+0085 as \xc2\x85; a bad byte is
            // escaped alone, and decoding resumes at the next one.
            const size_t length = c.status == Utf8::Complete ? c.length : 1;
            for (size_t i = 0; i < length; ++i) AppendHex(out, bytes[at + i]);
            at += length;
        }
    }
    return out;
}

std::string LineModeText(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    size_t start = 0;
    // Runs one step past the last byte so that the final piece is added too.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const bool lineEnd =
            !end && (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'));
        if (!end && !lineEnd && text[i] != '\a') continue;
        lines += VisibleText(text.substr(start, i - start));
        if (lineEnd) {
            // Steps onto the '\n' of a pair, which would otherwise count as a second line end.
            if (text[i] == '\r') ++i;
            lines += '\n';
        } else if (!end) {
            lines += '\a';
        }
        start = i + 1;
    }
    return lines;
}
