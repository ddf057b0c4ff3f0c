/*
 * Joins a byte's usual code point and its alternates into one list, never empty.
 */
#include "tools/vexdat/Cp437Unicode.h"

#include "text/Cp437.h"

std::vector<char32_t> Cp437CodePoints(uint8_t byte) {
    std::vector<char32_t> codePoints = {Cp437ToUnicode(byte)};
    for (char32_t alternate : Cp437Alternates(byte)) codePoints.push_back(alternate);
    return codePoints;
}
