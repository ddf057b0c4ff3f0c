// The one little-endian codec, against bytes written out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bytes/LittleEndian.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One row holds the same bytes in both readings, and their count is the width: FE FF is 65534
// unsigned and -2 signed.
struct Case {
    Bytes bytes;
    uint64_t asUnsigned;
    int64_t asSigned;
};

TEST(LittleEndian, ReadsTheLowestByteFirstInEachWidth) {
    // The rows sit on the sign's edge where they can: 7F is 127 either way, while 80 is 128 or
    // -128.
    const Case cases[] = {
        {{0x00}, 0, 0},
        {{0x7F}, 127, 127},
        {{0x80}, 128, -128},
        {{0xFF}, 255, -1},
        {{0x34, 0x12}, 0x1234, 0x1234},
        {{0xFE, 0xFF}, 0xFFFE, -2},
        {{0x00, 0x80}, 0x8000, -32768},
        {{0xFF, 0x7F}, 0x7FFF, 32767},
        {{0x78, 0x56, 0x34, 0x12}, 0x12345678, 0x12345678},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF, -1},
        {{0x00, 0x00, 0x00, 0x80}, 0x80000000, -2147483648LL},
        {{0x18, 0xFC, 0xFF, 0xFF}, 0xFFFFFC18, -1000},
        {{0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x01}, 0x0123456789ABCDEF, 0x0123456789ABCDEF},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFFFFFFFFFF, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asUnsigned);
        EXPECT_EQ(LittleEndian::Unsigned(c.bytes, c.bytes.size()), c.asUnsigned);
        EXPECT_EQ(LittleEndian::Signed(c.bytes, c.bytes.size()), c.asSigned);

        // Filled with AA first, so that a byte Put leaves alone shows as a difference, even where
        // the row expects 00.
        Bytes put(c.bytes.size(), 0xAA);
        LittleEndian::Put(put, put.size(), c.asUnsigned);
        EXPECT_EQ(put, c.bytes);
        Bytes putSigned(c.bytes.size(), 0xAA);
        LittleEndian::PutSigned(putSigned, putSigned.size(), c.asSigned);
        EXPECT_EQ(putSigned, c.bytes);
        // The 55 in front must survive: Append adds behind what is there.
        Bytes appended{0x55};
        LittleEndian::Append(appended, c.bytes.size(), c.asUnsigned);
        Bytes expected{0x55};
        for (const uint8_t byte : c.bytes) expected.push_back(byte);
        EXPECT_EQ(appended, expected);
    }
}

TEST(LittleEndian, ReadsOnlyItsWidthAndWritesOnlyItsWidth) {
    const Bytes bytes{0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(LittleEndian::Unsigned(bytes, 1), 0x78u);
    EXPECT_EQ(LittleEndian::Unsigned(bytes, 2), 0x5678u);
    // The subspan starts at byte 2, so 34 12 gives 0x1234.
    EXPECT_EQ(LittleEndian::Unsigned(std::span(bytes).subspan(2), 2), 0x1234u);

    Bytes record{0xAA, 0xAA, 0xAA, 0xAA};
    // Bytes 1 and 2 become FE FF; the AA on either side proves that nothing outside the width is
    // touched.
    LittleEndian::PutSigned(std::span(record).subspan(1), 2, -2);
    EXPECT_EQ(record, (Bytes{0xAA, 0xFE, 0xFF, 0xAA}));
    LittleEndian::Put(record, 1, 0x1234);
    EXPECT_EQ(record, (Bytes{0x34, 0xFE, 0xFF, 0xAA})) << "only the low byte of a value too wide";
    LittleEndian::PutSigned(record, 4, -2);
    EXPECT_EQ(record, (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    // 200 is above a signed byte's 127, yet its low byte, C8, is what is stored.
    LittleEndian::PutSigned(record, 1, 200);
    EXPECT_EQ(record[0], 0xC8);
}

// Evaluated while compiling, so the file builds only as long as Signed can be used in constant
// expressions.
static_assert(LittleEndian::Signed(std::array<uint8_t, 1>{0xFF}, 1) == -1);

}  // namespace
