/*
 * Changes the case of ASCII letters, splits a text attribute into its colours and completes paths
 * with a backslash.
 */
#include "text/TextHelpers.h"

#include <string_view>

namespace {

bool StartsWord(char previous) { return std::string_view(" ',./;[\\]").find(previous) != std::string_view::npos; }

char UpperChar(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch; }

}  // namespace

char LowerChar(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; }

std::string Capitalised(std::string_view text, bool lowerRest) {
    std::string result(text);
    for (size_t i = 0; i < result.size(); ++i) {
        // Looks at the unchanged text, and an apostrophe counts as a word start, so "don't"
        // becomes "Don'T".
        if (i == 0 || StartsWord(text[i - 1])) {
            result[i] = UpperChar(result[i]);
        } else if (lowerRest) {
            result[i] = LowerChar(result[i]);
        }
    }
    return result;
}

std::string UpperText(std::string_view text) {
    std::string result(text);
    for (char& ch : result) ch = UpperChar(ch);
    return result;
}

int Foreground(uint8_t attr) { return attr & 15; }
// All four high bits are taken, giving 0 to 15.
int Background(uint8_t attr) { return attr >> 4; }

std::string WithBackslash(std::string_view path) {
    std::string result(path);
    if (result.empty() || result.back() != '\\') result += '\\';
    // An empty path and a lone backslash both come back empty.
    return result == "\\" ? std::string() : result;
}
