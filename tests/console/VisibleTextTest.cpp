// Text from files and paths reaches a terminal outside screen mode with
// every control shown, never sent.
#include <gtest/gtest.h>

#include <string>

#include "console/core/VisibleText.h"

namespace {

using namespace std::string_view_literals;

struct Case {
    // Views keep their length, so the case written with the sv suffix can hold a zero byte in its
    // middle; a plain literal would end there.
    std::string_view in, out;
};

TEST(VisibleText, ControlsAndBytesThatAreNotUtf8AreShown) {
    // A control becomes ^ and the character 0x40 above it, so 0x1B shows as ^[ and 0 as ^@, with
    // 0x7F as ^?. Bytes that are not valid UTF-8, and C1 controls even when they are, become \x
    // and two hex digits. Some literals are split after an escape because a following 2 would be
    // read as another hex digit.
    const Case cases[] = {
        {"C:\\LORD\\PLAYER.DAT", "C:\\LORD\\PLAYER.DAT"},
        {"\x1b]0;owned\a\x1b[21t", "^[]0;owned^G^[[21t"},  // a window title, then asked back as input
        {"a\rb\nc\0d\x7f"sv, "a^Mb^Jc^@d^?"},
        {"caf\xc3\xa9 \xe2\x96\x91 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x96\x91 \xf0\x9f\x98\x80"},
        {"\xc2\x9b"
         "2J \xc2\x85",
         "\\xc2\\x9b2J \\xc2\\x85"},  // C1 controls written in UTF-8
        {"\x9b"
         "2J",
         "\\x9b2J"},                                                         // an 8-bit CSI
        {"\xb0\xdb \xc3 \xed\xa0\x80", "\\xb0\\xdb \\xc3 \\xed\\xa0\\x80"},  // CP437, cut short, a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(VisibleText(c.in), c.out) << testing::PrintToString(std::string(c.in));
}

TEST(VisibleText, LineModeKeepsTheProgramsLineEndsAndBell) {
    // CR LF becomes a plain line feed and the bell passes. A CR without a line feed is shown as
    // ^M, since sent as it is it would let later text overwrite the line.
    const Case cases[] = {
        {"VEX.CFG not found\r\n", "VEX.CFG not found\n"},
        {"one\ntwo\r\nthree\a", "one\ntwo\nthree\a"},
        {"lone\r CR and \x1b[1m", "lone^M CR and ^[[1m"},
        {"\r\n\r\n", "\n\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(LineModeText(c.in), c.out) << testing::PrintToString(std::string(c.in));
}

}  // namespace
