#pragma once
// Terminal bytes for a failure message: ESC shows as \e.
#include <string>
#include <string_view>

inline std::string Printable(std::string_view bytes) {
    std::string out;
    for (char c : bytes) out += c == '\x1b' ? std::string("\\e") : std::string(1, c);
    return out;
}
