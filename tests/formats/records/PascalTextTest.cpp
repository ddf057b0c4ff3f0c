/*
 * Checks PascalText, a length byte followed by a fixed run of characters, with room for four so
 * that each case can be written out as five bytes. Writes and reads go through one object whose
 * bytes are loaded afresh for each case.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "formats/records/PascalText.h"

namespace {

TEST(PascalText, SetWritesLengthAndCharactersOnlyAndValueStaysInTheField) {
    PascalText<4> text;
    const struct {
        std::array<uint8_t, 5> before;
        std::string set;
        std::array<uint8_t, 5> after;
    } sets[] = {
        {{3, 'a', 'b', 'c', 'd'}, "XY", {2, 'X', 'Y', 'c', 'd'}},
        {{0, 0, 0, 0, 0}, "TOOLONG", {4, 'T', 'O', 'O', 'L'}},
        {{4, 'a', 'b', 'c', 'd'}, "", {0, 'a', 'b', 'c', 'd'}},
    };
    for (const auto& s : sets) {
        // Starting from known bytes shows what Set leaves alone: XY over abcd keeps the c and d.
        text.bytes = s.before;
        text.Set(s.set);
        EXPECT_EQ(text.bytes, s.after) << s.set;
    }
    const struct {
        std::array<uint8_t, 5> bytes;
        std::string value;
    } reads[] = {
        {{2, 'a', 'b', 'c', 'd'}, "ab"},
        {{0, 'a', 'b', 'c', 'd'}, ""},
        {{4, 'a', 'b', 'c', 'd'}, "abcd"},
        {{200, 'a', 'b', 'c', 'd'}, "abcd"},  // a length above the maximum reads the whole field
    };
    for (const auto& r : reads) {
        text.bytes = r.bytes;
        EXPECT_EQ(text.Value(), r.value) << int(r.bytes[0]);
        EXPECT_EQ(text.bytes, r.bytes);
    }
}

}  // namespace
