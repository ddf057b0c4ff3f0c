/*
 * Prepares text for a terminal in line mode. VisibleText spells out control bytes and bad UTF-8,
 * LineModeText cuts at line ends and bells and sends each piece through VisibleText, and
 * BrokenAtBlanks breaks long lines at blanks, counting characters and not bytes.
 */
#include "text/VisibleText.h"

#include "text/Utf8Decode.h"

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
            // Flipping bit 6 gives the caret letter: 0x1B becomes '[' and 0x7F becomes '?'.
            out += static_cast<char>(b ^ 0x40);
            ++at;
        } else if (b < 0x80) {
            out += static_cast<char>(b);
            ++at;
        } else if (const Utf8Char c = DecodeUtf8(bytes.subspan(at)); c.status == Utf8::Complete && c.cp >= 0xA0) {
            out.append(text.substr(at, c.length));
            at += c.length;
        } else {
            // A whole C1 control is spelt out byte by byte, U+009B as \xc2\x9b; a bad or cut-off
            // sequence gives up one byte, so decoding resumes at the next.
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
    // Runs one step past the last character so that the final piece is written too.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        // A '\r' without a '\n' behind it is no line end and comes out as ^M.
        const bool lineEnd =
            !end && (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'));
        if (!end && !lineEnd && text[i] != '\a') continue;
        lines += VisibleText(text.substr(start, i - start));
        if (lineEnd) {
            if (text[i] == '\r') ++i;
            lines += '\n';
        } else if (!end) {
            lines += '\a';
        }
        start = i + 1;
    }
    return lines;
}

namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The byte index of character n (from 0), or the size when there are fewer.
size_t CharacterIndex(std::string_view line, int n) {
    for (size_t i = 0; i < line.size(); ++i)
        if (StartsCharacter(line[i]) && n-- == 0) return i;
    return line.size();
}

std::string BrokenLine(std::string_view line, int width) {
    std::string broken;
    for (size_t cut = CharacterIndex(line, width); cut < line.size(); cut = CharacterIndex(line, width)) {
        // The search includes position cut, because a blank just past width characters can become
        // the line end: "abc def" at width 3 breaks into "abc" and "def".
        size_t blank = line.rfind(' ', cut);
        // With no earlier blank, or only a leading one, the break moves to the next blank behind
        // the long word.
        if (blank == std::string_view::npos || blank == 0) blank = line.find(' ', cut);
        if (blank == std::string_view::npos) break;
        broken.append(line.substr(0, blank)) += '\n';
        line.remove_prefix(blank + 1);
    }
    return broken.append(line);
}

}  // namespace

std::string BrokenAtBlanks(std::string_view text, int width) {
    std::string broken;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        broken += BrokenLine(text.substr(start, end == std::string_view::npos ? end : end - start), width);
        if (end == std::string_view::npos) return broken;
        broken += '\n';
        start = end + 1;
    }
}
