#include <gtest/gtest.h>

#include "console/host/vt/KeyDecoder.h"
#include "tests/host/DecodedKeys.h"

namespace {

using namespace std::string_view_literals;

struct Case {
    std::string_view bytes;
    std::vector<int> codes;  // PC codes as the program reads them
};

// Any event that is not a key press shows up as -1.
std::vector<int> CodesOf(const std::vector<InputEvent>& events) {
    std::vector<int> codes;
    for (const InputEvent& event : events) {
        if (event.kind == InputEvent::Kind::KeyPress) {
            AppendCodes(codes, event.key);
        } else {
            codes.push_back(-1);
        }
    }
    return codes;
}

// Feeds the bytes at once or one by one, then lets the Esc timeout pass.
std::vector<InputEvent> Decode(KeyDecoder& decoder, std::string_view bytes, bool byteByByte) {
    std::vector<InputEvent> events;
    auto take = [&](std::vector<InputEvent> more) { events.insert(events.end(), more.begin(), more.end()); };
    if (byteByByte) {
        for (size_t i = 0; i < bytes.size(); ++i) take(decoder.Feed(bytes.substr(i, 1)));
    } else {
        take(decoder.Feed(bytes));
    }
    take(decoder.Flush());
    return events;
}

void ExpectCodes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        for (bool byteByByte : {false, true}) {
            KeyDecoder decoder;
            EXPECT_EQ(CodesOf(Decode(decoder, c.bytes, byteByByte)), c.codes)
                << Escaped(c.bytes) << (byteByByte ? "(byte by byte)" : "");
            EXPECT_FALSE(decoder.Pending()) << Escaped(c.bytes);
        }
    }
}

TEST(KeyDecoder, XtermKeys) {
    ExpectCodes({
        {"\x1b[A", {0, 72}},
        {"\x1b[B", {0, 80}},
        {"\x1b[C", {0, 77}},
        {"\x1b[D", {0, 75}},
        {"\x1bOA", {0, 72}},
        {"\x1bOD", {0, 75}},  // application cursor mode
        {"\x1b[H", {0, 71}},
        {"\x1b[F", {0, 79}},
        {"\x1bOH", {0, 71}},
        {"\x1bOF", {0, 79}},
        {"\x1b[2~", {0, 82}},
        {"\x1b[3~", {0, 83}},
        {"\x1b[5~", {0, 73}},
        {"\x1b[6~", {0, 81}},
        {"\x1bOP", {0, 59}},
        {"\x1bOS", {0, 62}},
        {"\x1b[15~", {0, 63}},
        {"\x1b[21~", {0, 68}},
        {"\x1b[23~", {0, 133}},
        {"\x1b[24~", {0, 134}},
        {"\x1b[E", {0, 76}},
        {"\x1bOE", {0, 76}},
        {"\x1b[Z", {0, 15}},
        {"\x1b[1;3A", {0, 152}},  // Alt-Up
        {"\x1b[1;7A", {0, 72}},   // Ctrl-Alt-Up: no extra code
        {"\x1b[1;5A", {0, 141}},
        {"\x1b[1;5B", {0, 145}},
        {"\x1b[1;5D", {0, 115}},
        {"\x1b[1;5C", {0, 116}},
        {"\x1b[1;5H", {0, 119}},
        {"\x1b[1;5F", {0, 117}},
        {"\x1b[5;5~", {0, 132}},
        {"\x1b[6;5~", {0, 118}},
        {"\x1b[3;3~", {0, 163}},
        {"\x1b[1;2P", {0, 84}},
        {"\x1b[1;5P", {0, 94}},
        {"\x1b[1;3P", {0, 104}},
        {"\x1b[1;2R", {0, 86}},  // Shift-F3, no position report asked for
        {"\x1b[15;5~", {0, 98}},
        {"\x1b[24;3~", {0, 140}},
        {"\x1b[1;2A", {0, 72}},
        {"\x1b[1;11A", {0, 152}},  // Alt, with the Meta bit ignored
        {"\x1bx", {0, 45}},
        {"\x1bX", {0, 45}},
        {"\x1b"
         "1",
         {0, 120}},
        {"\x1b\x7f", {0, 14}},
        {"\x1b\r", {0, 28}},
        {"\x1b[", {0, 26}},
        {"\x1bO", {0, 24}},
        {"\x1b\x1b", {0, 1}},
        {"\x1b", {27}},
        {"\x1b\x01", {0, 30}},  // Ctrl-Alt-A
    });
}

TEST(KeyDecoder, RxvtKeys) {
    ExpectCodes({
        {"\x1b[a", {0, 72}},        {"\x1b[d", {0, 75}},  // Shift+arrows
        {"\x1bOa", {0, 141}},       {"\x1bOb", {0, 145}},  {"\x1bOd", {0, 115}},  {"\x1bOc", {0, 116}},
        {"\x1b[7~", {0, 71}},       {"\x1b[8~", {0, 79}},  {"\x1b[7^", {0, 119}}, {"\x1b[8^", {0, 117}},
        {"\x1b[5^", {0, 132}},      {"\x1b[6^", {0, 118}}, {"\x1b[2^", {0, 146}}, {"\x1b[2$", {0, 82}},
        {"\x1b[3$x", {0, 83, 'x'}},  // '$' ends the sequence
        {"\x1b[11~", {0, 59}},      {"\x1b[14~", {0, 62}}, {"\x1b[11^", {0, 94}}, {"\x1b[23$", {0, 135}},
        {"\x1b[24$", {0, 136}},     {"\x1b[13@", {0, 96}}, {"\x1bOu", {0, 76}},   {"\x1bOj", {'*'}},
        {"\x1bOm", {'-'}},          {"\x1bOM", {13}},      {"\x1bOx", {'8'}},
    });
}

TEST(KeyDecoder, LinuxConsoleKeys) {
    ExpectCodes({
        {"\x1b[[A", {0, 59}},
        {"\x1b[[B", {0, 60}},
        {"\x1b[[E", {0, 63}},
        {"\x1b[17~", {0, 64}},
        {"\x1b[1~", {0, 71}},
        {"\x1b[4~", {0, 79}},
        {"\x1b[G", {0, 76}},
        {"\x1b\t", {0, 15}},  // Shift-Tab
        {"\x1b[25~", {0, 84}},
        {"\x1b[28~", {0, 86}},
        {"\x1b[34~", {0, 91}},
        {"\x1b[[Z", {}},  // unknown: swallowed
        {"\x1b[[", {0, 26, '['}},
    });
}

TEST(KeyDecoder, TmuxAndScreenKeys) {
    ExpectCodes({
        {"\x1b[1~", {0, 71}},
        {"\x1b[4~", {0, 79}},
        {"\x1b[1;5A", {0, 141}},
        {"\x1b[1;3D", {0, 155}},
        {"\x1b[6;3~", {0, 161}},
        // extended-keys, in xterm's modifyOtherKeys form
        {"\x1b[27;5;9~", {0, 148}},
        {"\x1b[27;3;13~", {0, 28}},
        {"\x1b[27;5;13~", {10}},
        {"\x1b[27;6;9~", {0, 148}},
        {"\x1b[27;3;59~", {0, 39}},
        {"\x1b[27;5;99~", {kCtrlBreak}},
        {"\x1b[27;3;8~", {0, 14}},
    });
}

TEST(KeyDecoder, PuttyKeys) {
    ExpectCodes({
        {"\x1b[11~", {0, 59}},
        {"\x1b[12~", {0, 60}},
        {"\x1b\x1b[11~", {0, 104}},  // Alt as an ESC prefix
        {"\x1b\x1b[A", {0, 152}},
        {"\x1b\x1bOA", {0, 152}},
        {"\x1b\x1b[5~", {0, 153}},
        {"\x1b\x1b[", {0, 1, '['}},
        {"\x1b\x1bx", {0, 1, 'x'}},
    });
}

TEST(KeyDecoder, KittyKeys) {
    ExpectCodes({
        {"\x1b[27u", {27}},          {"\x1b[27;3u", {0, 1}},
        {"\x1b[97;5u", {1}},         {"\x1b[99;5u", {kCtrlBreak}},  // Ctrl-C is Ctrl-Break
        {"\x1b[120;3u", {0, 45}},    {"\x1b[13;3u", {0, 28}},
        {"\x1b[13;5u", {10}},        {"\x1b[9;5u", {0, 148}},
        {"\x1b[9;2u", {0, 15}},      {"\x1b[127;3u", {0, 14}},
        {"\x1b[97;69u", {1}},        {"\x1b[97;131u", {0, 30}},  // Caps Lock, Num Lock
        {"\x1b[97;3:1u", {0, 30}},                               // event type sub-field
        {"\x1b[91;3u", {0, 26}},     {"\x1b[57411;3u", {0, 55}},
        {"\x1b[57412;5u", {0, 142}}, {"\x1b[57427;5u", {0, 143}},
        {"\x1b[57399u", {'0'}},      {"\x1b[57419;3u", {0, 152}},
        {"\x1b[57441u", {}},  // a modifier key on its own
        {"\x1b[P", {0, 59}},         {"\x1b[13~", {0, 61}},
        {"\x1b[1;7A", {0, 72}},      {"\x1b[0u", {}},
    });
}

TEST(KeyDecoder, PlainBytesAndUtf8) {
    ExpectCodes({
        {"a", {'a'}},
        {"\r", {13}},
        {"\t", {9}},
        {"\x7f", {8}},
        {"\x08", {8}},
        {"\x01", {1}},
        {"\x1a", {26}},
        {"\x03", {kCtrlBreak}},
        {"\n", {10}},
        {"\0"sv, {0, 3}},
        {"\xc3\xa9", {0x82}},
        {"\xe2\x96\x91", {0xB0}},
        {"\xe2\x82\xac", {}},
        {"\xf0\x9f\x98\x80x", {'x'}},  // no CP437 glyph
        {"\x1b\xc3\xa9", {0x82}},      // Alt with a character of no Alt code
        // not UTF-8: Latin-1 from 0xA0, C1 bytes dropped
        {"\xe9x", {0x82, 'x'}},
        {"\xc3(", {'('}},
        {"\xe9", {0x82}},
        {"\xe0\x80\x80", {0x85}},  // overlong: the lead byte as Latin-1
        {"\x8d", {}},
        {"\xff", {0x98}},
        {"\x1b\x9b", {}},
    });
}

TEST(KeyDecoder, UnknownAndBrokenSequences) {
    std::string runaway = "\x1b[" + std::string(100, '1') + "Ax";
    ExpectCodes({
        {"\x1b[99X", {}},
        {"\x1b[1;5Yq", {'q'}},
        {"\x1b[200~hi\x1b[201~", {'h', 'i'}},  // paste markers
        {"\x1b[?1;2$y", {}},
        {"\x1b[>0;276;0c", {}},
        {"\x1b[ q", {}},
        {"\x1b[\x01", {0, 26, 1}},  // nothing after ESC [: Alt-[
        {"\x1b[1;\x01", {1}},       // garbled: dropped
        {"\x1b[1;", {}},            // cut off
        {runaway, {'x'}},
        {"\x1bO\x01", {0, 24, 1}},
    });
}

// A number that is no character (a surrogate, past U+10FFFF, a run of
// digits) gives no key at all, by every path that carries a code point.
TEST(KeyDecoder, NumbersThatAreNoCharacterGiveNoKey) {
    for (std::string_view bytes : {"\x1b[55296u"sv, "\x1b[57343;3u"sv, "\x1b[1114112u"sv, "\x1b[99999999999u"sv,
                                   "\x1b[27;1;55296~"sv, "\x1b[27;5;1114112~"sv}) {
        KeyDecoder decoder;
        for (const InputEvent& event : Decode(decoder, bytes, false)) {
            EXPECT_NE(event.kind, InputEvent::Kind::KeyPress)
                << Escaped(bytes) << " gave U+" << std::hex << uint32_t(event.key.codepoint);
        }
    }
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
    KeyDecoder decoder;
    EXPECT_TRUE(decoder.Feed("\x1b").empty());
    EXPECT_TRUE(decoder.Pending());
    EXPECT_EQ(CodesOf(decoder.Flush()), (std::vector<int>{27}));
    EXPECT_FALSE(decoder.Pending());
    EXPECT_TRUE(decoder.Flush().empty());
}

TEST(KeyDecoder, SequenceSplitAcrossReadsIsReassembled) {
    KeyDecoder decoder;
    EXPECT_EQ(CodesOf(decoder.Feed("a\x1b[1;")), (std::vector<int>{'a'}));
    EXPECT_TRUE(decoder.Pending());
    EXPECT_EQ(CodesOf(decoder.Feed("3A\xe2\x96")), (std::vector<int>{0, 152}));
    EXPECT_EQ(CodesOf(decoder.Feed("\x91")), (std::vector<int>{0xB0}));
    EXPECT_FALSE(decoder.Pending());
}

struct PointerCase {
    std::string_view bytes;
    int column, row;
    uint8_t buttons;
};

InputEvent PointerEvent(int column, int row, uint8_t buttons) {
    InputEvent event;
    event.kind = InputEvent::Kind::Pointer;
    event.column = column;
    event.row = row;
    event.buttons = buttons;
    return event;
}

// Steps of one session: each report and the held set after it.
void ExpectPointer(const std::vector<PointerCase>& steps) {
    std::string all;
    std::vector<InputEvent> expected;
    KeyDecoder decoder;
    for (const PointerCase& step : steps) {
        std::vector<InputEvent> want;
        if (step.column) want.push_back(PointerEvent(step.column, step.row, step.buttons));
        EXPECT_EQ(decoder.Feed(step.bytes), want) << Escaped(step.bytes);
        all += step.bytes;
        expected.insert(expected.end(), want.begin(), want.end());
    }
    KeyDecoder split;
    EXPECT_EQ(Decode(split, all, true), expected) << "byte by byte";
}

TEST(KeyDecoder, SgrMouseKeepsTheHeldButtons) {
    ExpectPointer({
        {"\x1b[<0;10;5M", 10, 5, 1},   // left press
        {"\x1b[<32;11;5M", 11, 5, 1},  // drag
        {"\x1b[<2;11;5M", 11, 5, 3},   // right press, left still held
        {"\x1b[<0;12;6m", 12, 6, 2},   // left release
        {"\x1b[<2;12;6m", 12, 6, 0},   // right release
        {"\x1b[<35;13;7M", 13, 7, 0},  // motion, nothing held
        {"\x1b[<64;13;7M", 0, 0, 0},   // wheel: ignored
        {"\x1b[<1;1;1M", 1, 1, 4},     // middle press
        {"\x1b[<35;2;2M", 2, 2, 0},    // motion without buttons: the release was missed
        {"\x1b[<20;3;3M", 3, 3, 1},    // Shift and Ctrl bits do not matter
        {"\x1b[<0;4m", 0, 0, 0},       // malformed: swallowed
    });
}

TEST(KeyDecoder, X10MouseReports) {
    ExpectPointer({
        {"\x1b[M *%", 10, 5, 1},  // left press at 10,5
        {"\x1b[M@+%", 11, 5, 1},  // drag
        {"\x1b[M#+%", 11, 5, 0},  // release
    });
}

TEST(KeyDecoder, QueryReplies) {
    KeyDecoder decoder;
    std::vector<InputEvent> events = decoder.Feed("\x1b[?1u\x1b[?62;22c");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::KittyFlags);
    EXPECT_EQ(events[0].value, 1);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::DeviceAttributes);
    EXPECT_EQ(events[1].value, 62);

    decoder.ExpectCursorPosition(true);
    events = decoder.Feed("\x1b[1;2R");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, InputEvent::Kind::CursorPosition);
    EXPECT_EQ(events[0].row, 1);
    EXPECT_EQ(events[0].column, 2);
    // One request, one report: the same bytes are Shift-F3 again.
    EXPECT_EQ(CodesOf(decoder.Feed("\x1b[1;2R")), (std::vector<int>{0, 86}));
}

// Operating system command replies never become keys: whole, cut off, too
// long or another command's; only ESC ] without a number is Alt+].
TEST(KeyDecoder, OscRepliesAreSwallowedWhole) {
    std::string longTitle = "\x1b]0;" + std::string(200, 't') + "\x07x";
    ExpectCodes({
        {"\x1b]4;1;rgb:1212/3434/5656\x1b\\", {-1}},
        {"\x1b]4;1;rgb:12/34/56\x07x", {-1, 'x'}},
        {"\x1b]11;rgb:0000/0000/0000\x1b\\", {}},
        {"\x1b]4;300;rgb:1/2/3\x07", {}},
        {"\x1b]4;1;rgb:12/34\x07", {}},
        {"\x1b]4;1;rgb:12/34/56", {}},
        {"\x1b]4;1;rgb\r", {13}},
        {"\x1b]4;1\x1b[A", {0, 72}},
        {longTitle, {'x'}},
        {"\x1b]x", {0, 27, 'x'}},
        {"\x1b]", {0, 27}},
    });
}

// DOS-style ANSI terminals (SyncTERM, NetRunner): their editing keys, DEL
// for Delete, and CP437 bytes for what is typed.
TEST(KeyDecoder, DosStyleTerminalsKeysAndCp437Bytes) {
    ExpectCodes({
        {"\x1b[K", {0, 79}},
        {"\x1b[V", {0, 73}},
        {"\x1b[U", {0, 81}},
        {"\x1b[@", {0, 82}},
        {"\x1b[2@", {0, 146}},  // rxvt's Ctrl+Shift+Ins stays what it was
    });
    for (bool byteByByte : {false, true}) {
        KeyDecoder decoder;
        decoder.SetCp437Input(true);
        EXPECT_EQ(CodesOf(Decode(decoder, "\x82\x9c\x7f\x08", byteByByte)), (std::vector<int>{0x82, 0x9C, 0, 83, 8}));
    }
}

struct SlotCase {
    std::string_view bytes;
    int slot;
    SlotColour colour;
};

TEST(KeyDecoder, PaletteAnswersGiveTheSlotColourInSixteenBits) {
    const SlotCase cases[] = {
        {"\x1b]4;1;rgb:1212/3434/5656\x1b\\", 1, {0x1212, 0x3434, 0x5656}},
        {"\x1b]4;15;rgb:12/34/5f\x07", 15, {0x1212, 0x3434, 0x5f5f}},
        {"\x1b]4;0;rgb:f/0/8\x07", 0, {0xffff, 0, 0x8888}},
    };
    for (const SlotCase& c : cases) {
        KeyDecoder decoder;
        std::vector<InputEvent> events = decoder.Feed(c.bytes);
        ASSERT_EQ(events.size(), 1u) << Escaped(c.bytes);
        EXPECT_EQ(events[0].kind, InputEvent::Kind::PaletteSlot);
        EXPECT_EQ(events[0].value, c.slot);
        EXPECT_EQ(events[0].slot, c.colour) << Escaped(c.bytes);
    }
}

// An answer that comes after the wait for it (its start decided by the Esc
// timeout) still gives no keys; the key after it does.
TEST(KeyDecoder, APaletteAnswerCutByTheTimeoutGivesNoKeys) {
    for (std::string_view first : {"\x1b]4;1;rgb:12"sv, "\x1b]4;1;rgb:1212/3434/5656\x1b"sv}) {
        KeyDecoder decoder;
        EXPECT_TRUE(decoder.Feed(first).empty());
        EXPECT_TRUE(decoder.Flush().empty()) << Escaped(first);
        std::string_view rest = first.ends_with('\x1b') ? "\\x"sv : "34/5656/7878\x1b\\x"sv;
        EXPECT_EQ(CodesOf(decoder.Feed(rest)), (std::vector<int>{'x'})) << Escaped(first);
    }
}

}  // namespace
