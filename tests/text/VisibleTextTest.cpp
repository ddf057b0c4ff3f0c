// Text from files and paths reaches a terminal outside screen mode with
// every control shown, never sent.
#include <gtest/gtest.h>

#include <string>

#include "text/VisibleText.h"

namespace {

using namespace std::string_view_literals;

// Views carry their length, so an input can hold a zero byte. The sv suffix is needed there, since
// a plain literal would end at the \0.
struct Case {
    std::string_view in, out;
};

// A control byte becomes a caret and the byte with bit 0x40 flipped: 0x1B gives ^[ and 0x7F gives
// ^?. A byte outside valid UTF-8 becomes \x and two small hex digits. Some literals are split
// because a hex escape would swallow the digit 2 that follows.
TEST(VisibleText, ControlsAndBytesThatAreNotUtf8AreShown) {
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
    // The input is printed escaped, so a failure message does not send the raw controls to the
    // terminal.
    for (const Case& c : cases) EXPECT_EQ(VisibleText(c.in), c.out) << testing::PrintToString(std::string(c.in));
}

// CR LF becomes a bare LF, while LF and the bell pass. A CR without its LF is shown as ^M.
TEST(VisibleText, LineModeKeepsTheProgramsLineEndsAndBell) {
    const Case cases[] = {
        {"VEX.CFG not found\r\n", "VEX.CFG not found\n"},
        {"one\ntwo\r\nthree\a", "one\ntwo\nthree\a"},
        {"lone\r CR and \x1b[1m", "lone^M CR and ^[[1m"},
        {"\r\n\r\n", "\n\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(LineModeText(c.in), c.out) << testing::PrintToString(std::string(c.in));
}

// The blank at a break is replaced by the line end, so no character is added. The path has 20 + 70
// = 90 characters: it cannot fit in 80, stays whole, and is set off at the blanks around it.
TEST(VisibleText, LongLinesBreakAtTheirLastBlankThatFits) {
    const std::string path = "/srv/bbs/doors/lord/" + std::string(70, 'p');
    const struct {
        const char* name;
        std::string text;
        int width;
        std::string broken;
    } cases[] = {
        {"short", "Runtime error 5: cannot write", 80, "Runtime error 5: cannot write"},
        {"exactly the width", "ab cd", 5, "ab cd"},
        {"one over", "ab cde", 5, "ab\ncde"},
        {"a blank right at the width", "abcde fg", 5, "abcde\nfg"},
        {"several lines", "aa bb cc dd", 5, "aa bb\ncc dd"},
        {"a word longer than a line", "x " + path + " y", 80, "x\n" + path + "\ny"},
        {"no blank at all", std::string(90, 'a'), 80, std::string(90, 'a')},
        {"line ends start the count again", "abc\nab cd", 5, "abc\nab cd"},
        {"UTF-8 counts characters", "\xC3\xA9\xC3\xA9 ab", 5, "\xC3\xA9\xC3\xA9 ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(BrokenAtBlanks(c.text, c.width), c.broken) << c.name;
}

}  // namespace
