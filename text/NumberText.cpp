/*
 * Turns integers into plain, padded or comma-grouped decimal text and reads decimal or $-prefixed
 * hexadecimal text back. Unreadable or out-of-range text gives 0, just like a real zero.
 */
#include "text/NumberText.h"

#include <cstdint>
#include <limits>

std::string NumberText(int32_t value) { return std::to_string(value); }

namespace {

int DigitValue(char ch, int base) {
    int v = -1;
    if (ch >= '0' && ch <= '9') v = ch - '0';
    if (ch >= 'a' && ch <= 'f') v = ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') v = ch - 'A' + 10;
    // A digit too big for the base counts as none: 'a' is -1 in base 10.
    return v < base ? v : -1;
}

}  // namespace

int32_t NumberValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return 0;
    // The magnitude may reach 2^31 only for a negative value.
    const int64_t limit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + negative;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        int digit = DigitValue(text[i], base);
        if (digit < 0) return 0;
        magnitude = magnitude * base + digit;
        // Checked after each digit, so the 64-bit magnitude stays far from overflow.
        if (magnitude > limit) return 0;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string PaddedNumber(int32_t value, int width, char padChar) {
    std::string text = NumberText(value);
    const int length = static_cast<int>(text.size());
    if (length < width) return std::string(static_cast<size_t>(width - length), padChar) + text;
    // Only texts longer than width + 1 are cut, from the left: at width 3, 12345 becomes 2345 and
    // 1234 stays whole.
    if (length > width + 1) {
        return width + 1 > 0 ? text.substr(static_cast<size_t>(length - width - 1)) : std::string();
    }
    return text;
}

std::string GroupedNumber(int64_t value) {
    // Negating as unsigned keeps the lowest int64_t value defined.
    const std::string digits = std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the commas fall at i = 1 and i = 4, where 6 and 3 digits remain.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // The sign stands in front of the groups, never in a group of its own.
    return value < 0 ? "-" + grouped : grouped;
}
