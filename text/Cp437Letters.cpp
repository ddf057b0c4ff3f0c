#include "text/Cp437Letters.h"

#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr std::array<std::pair<uint8_t, uint8_t>, 8> kCapitalToSmall = {{
    {0x80, 0x87},  // Ç ç
    {0x9A, 0x81},  // Ü ü
    {0x90, 0x82},  // É é
    {0x8E, 0x84},  // Ä ä
    {0x8F, 0x86},  // Å å
    {0x92, 0x91},  // Æ æ
    {0x99, 0x94},  // Ö ö
    {0xA5, 0xA4},  // Ñ ñ
}};

// The base letters of the accented letters from 0x80 to 0xA4; "" where the
// byte is no letter.
constexpr std::array<std::string_view, 0xA5 - 0x80> kBaseLetters = {
    "c", "u",  "e",  "a", "a", "a", "a", "c", "e", "e", "e", "i", "i", "i", "a", "a",  // 0x80
    "e", "ae", "ae", "o", "o", "o", "u", "u", "y", "o", "u", "",  "",  "",  "",  "",   // 0x90
    "a", "i",  "o",  "u", "n",                                                         // 0xA0
};

constexpr uint8_t kSharpS = 0xE1;

void AppendBaseLetters(std::string& key, char ch) {
    const auto code = static_cast<uint8_t>(ch);
    if (code >= 0x80 && code - 0x80U < kBaseLetters.size() && !kBaseLetters[code - 0x80U].empty()) {
        key += kBaseLetters[code - 0x80U];
    } else if (code == kSharpS) {
        key += "ss";
    } else {
        key += ch;
    }
}

}  // namespace

char Cp437Lower(char ch) {
    if (ch >= 'A' && ch <= 'Z') return static_cast<char>(ch + 32);
    const auto code = static_cast<uint8_t>(ch);
    for (const auto& [capital, small] : kCapitalToSmall)
        if (code == capital) return static_cast<char>(small);
    return ch;
}

std::string Cp437Folded(std::string_view text) {
    std::string folded(text);
    for (char& ch : folded) ch = Cp437Lower(ch);
    return folded;
}

std::string Cp437SortKey(std::string_view text) {
    const std::string folded = Cp437Folded(text);
    std::string key;
    key.reserve(folded.size() * 2 + 1);
    for (const char ch : folded) AppendBaseLetters(key, ch);
    // Below every character, so a text before its own continuations.
    key += '\0';
    return key + folded;
}
