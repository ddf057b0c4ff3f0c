#include "console/host/vt/FrameWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "console/core/Cp437.h"
#include "tests/support/VtermScreen.h"

namespace {

// The sixteen text colours of the standard palette, 6 bits a channel.
constexpr std::array<std::array<uint8_t, 3>, 16> kTextColours = {{
    {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42}, {42, 0, 0}, {42, 0, 42}, {42, 21, 0}, {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21},
    {63, 63, 63},
}};
// Where a PC colour sits in the ANSI order.
constexpr std::array<uint8_t, 16> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

void SetTextColour(Display& d, int colour, std::array<uint8_t, 3> rgb) {
    for (int i = 0; i < 3; ++i) d.palette[TextColourDacIndex[colour] * 3 + i] = rgb[i];
}

Display StandardDisplay(int rows = 25) {
    Display d;
    d.rows = rows;
    for (int i = 0; i < Display::kCellBufferBytes; i += 2) {
        d.cells[i] = ' ';
        d.cells[i + 1] = 7;
    }
    for (int c = 0; c < 16; ++c) SetTextColour(d, c, kTextColours[c]);
    return d;
}

uint8_t To8(uint8_t v) { return static_cast<uint8_t>((v << 2) | (v >> 4)); }

// Whether the terminal shows text colour `colour` of the display's palette.
bool ShowsColour(const TermColour& shown, const Display& d, int colour, ColourDepth depth) {
    const uint8_t* e = &d.palette[TextColourDacIndex[colour] * 3];
    int r = To8(e[0]), g = To8(e[1]), b = To8(e[2]);
    switch (depth) {
        case ColourDepth::TrueColour:
            return !shown.indexed && shown.red == r && shown.green == g && shown.blue == b;
        case ColourDepth::Xterm256:
            // The cube's steps are up to 95 apart.
            return shown.indexed && shown.index >= 16 && std::abs(shown.red - r) <= 48 &&
                   std::abs(shown.green - g) <= 48 && std::abs(shown.blue - b) <= 48;
        case ColourDepth::Ansi16:
            break;
    }
    return shown.indexed && shown.index == kAnsiOfPc[colour];
}

char32_t ExpectedGlyph(uint8_t ch) { return ch == 0 || ch == 0xFF ? U' ' : Cp437ToUnicode(ch); }

// Every shown cell against the display; the first difference is reported.
testing::AssertionResult ShowsDisplay(const VtermScreen& screen, const Display& d, ColourDepth depth,
                                      int pointerColumn = 0, int pointerRow = 0) {
    for (int row = 1; row <= d.rows; ++row) {
        for (int column = 1; column <= Display::kColumns; ++column) {
            TermCell cell = screen.Cell(column, row);
            uint8_t ch = d.Char(column, row);
            uint8_t attr = d.Attr(column, row);
            if (column == pointerColumn && row == pointerRow) attr = static_cast<uint8_t>((attr & 0x77) ^ 0x77);
            int background = d.brightBackgrounds ? attr >> 4 : (attr >> 4) & 7;
            bool blink = !d.brightBackgrounds && (attr & 0x80) != 0;
            std::string where = "cell (" + std::to_string(column) + ", " + std::to_string(row) + ") byte " +
                                std::to_string(ch) + " attr " + std::to_string(attr) + ": ";
            if (cell.glyph != ExpectedGlyph(ch)) {
                return testing::AssertionFailure() << where << "glyph U+" << std::hex << uint32_t(cell.glyph);
            }
            if (!ShowsColour(cell.foreground, d, attr & 15, depth)) {
                return testing::AssertionFailure() << where << "foreground index " << int(cell.foreground.index)
                                                   << " rgb " << int(cell.foreground.red) << ","
                                                   << int(cell.foreground.green) << "," << int(cell.foreground.blue);
            }
            if (!ShowsColour(cell.background, d, background, depth)) {
                return testing::AssertionFailure() << where << "background index " << int(cell.background.index)
                                                   << " rgb " << int(cell.background.red) << ","
                                                   << int(cell.background.green) << "," << int(cell.background.blue);
            }
            if (cell.blink != blink || cell.reverse) return testing::AssertionFailure() << where << "blink/reverse";
        }
    }
    return testing::AssertionSuccess();
}

void Put(Display& d, int column, int row, std::string_view text, uint8_t attr) {
    for (char ch : text) {
        d.Char(column, row) = static_cast<uint8_t>(ch);
        d.Attr(column, row) = attr;
        ++column;
    }
}

class FrameWriterTest : public testing::TestWithParam<ColourDepth> {
protected:
    // Feeds the next frame to the terminal and returns its bytes.
    std::string Show(const Display& d, std::optional<CellPosition> pointer = std::nullopt) {
        std::string bytes = writer_.Frame(d, pointer);
        screen_.Feed(bytes);
        return bytes;
    }

    FrameWriter writer_{GetParam()};
    VtermScreen screen_{50, 80};
};

TEST_P(FrameWriterTest, EveryByteAndAttributeShowsAsTheDisplayHolds) {
    Display d = StandardDisplay();
    for (int i = 0; i < 256; ++i) {
        int column = i % 64 + 1, row = i / 64 + 2;
        d.Char(column, row) = static_cast<uint8_t>(i);
        d.Attr(column, row) = static_cast<uint8_t>(255 - i);  // every attribute, blinking ones too
    }
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));

    d.brightBackgrounds = true;
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));
}

TEST_P(FrameWriterTest, ControlBytesInCellsCannotStartASequence) {
    Display d = StandardDisplay();
    // A name holding ESC [ 2 J would clear the terminal if it went out raw.
    const std::string hostile = "\x1b[2J\x1b]0;x\x07\r\n\b\x9b" "1m\x7f\x0e";
    Put(d, 1, 1, "Keep this", 0x1E);
    Put(d, 5, 3, hostile, 0x4F);
    std::string bytes = Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));
    EXPECT_EQ(bytes.find('\a'), std::string::npos);
    EXPECT_EQ(bytes.find('\b'), std::string::npos);
}

TEST_P(FrameWriterTest, LaterFramesSendOnlyWhatChanged) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "Player editor", 0x1F);
    Put(d, 70, 25, "bottom right", 0x4E);
    Show(d);
    EXPECT_EQ(Show(d), "") << "an unchanged display sends nothing";

    Put(d, 10, 12, "X", 0x2A);
    std::string one = Show(d);
    EXPECT_LT(one.size(), 64u) << one;  // a repaint would be thousands
    Put(d, 79, 24, "ab", 0x07);  // the last columns, then the next row
    Put(d, 1, 25, "c", 0x07);
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));
}

TEST_P(FrameWriterTest, PaletteChangesRepaintTheCellsOfThatColour) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "blue on grey", 0x71);
    Put(d, 1, 2, "grey on black", 0x07);
    Show(d);

    SetTextColour(d, 5, kTextColours[14]);  // nothing shows colour 5
    EXPECT_EQ(Show(d), "");
    SetTextColour(d, 1, kTextColours[2]);
    std::string bytes = Show(d);
    // Sixteen colours cannot show a palette, so nothing needs sending there.
    EXPECT_EQ(bytes.empty(), GetParam() == ColourDepth::Ansi16);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));
    SetTextColour(d, 7, kTextColours[12]);
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));
}

TEST_P(FrameWriterTest, CursorFollowsPositionAndShape) {
    Display d = StandardDisplay();
    struct Case {
        int x, y;
        uint8_t top, bottom;
        bool visible;
        int shape;  // libvterm: 1 block, 2 underline
    };
    for (Case c : {Case{10, 5, 6, 7, true, 2}, Case{80, 25, 1, 7, true, 1}, Case{3, 3, 7, 7, true, 2},
                   Case{3, 4, 32, 0, false, 0}, Case{1, 1, 6, 7, true, 2}}) {
        d.cursorX = c.x;
        d.cursorY = c.y;
        d.cursorTop = c.top;
        d.cursorBottom = c.bottom;
        Show(d);
        SCOPED_TRACE(testing::Message() << "cursor " << c.x << "," << c.y << " shape " << int(c.top) << ","
                                        << int(c.bottom));
        EXPECT_EQ(screen_.CursorVisible(), c.visible);
        if (!c.visible) continue;
        EXPECT_EQ(screen_.CursorColumn(), c.x);
        EXPECT_EQ(screen_.CursorRow(), c.y);
        EXPECT_EQ(screen_.CursorShape(), c.shape);
    }
}

TEST_P(FrameWriterTest, PointerCellIsInvertedAndPutBackWhenItMoves) {
    Display d = StandardDisplay();
    Put(d, 1, 1, "Menu line", 0x1F);
    Show(d, CellPosition{3, 1});
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam(), 3, 1));
    Show(d, CellPosition{4, 1});
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam(), 4, 1));
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));
}

TEST_P(FrameWriterTest, InvalidateRepaintsAScrambledTerminal) {
    Display d = StandardDisplay(50);
    for (int row = 1; row <= 50; ++row) Put(d, 1, row, "row " + std::to_string(row), static_cast<uint8_t>(row));
    Show(d);
    screen_.Feed("\x1b[0m\x1b[Hgarbage\x1b[30;30Hmore\x1b[44m\x1b[K");
    writer_.Invalidate();
    Show(d);
    EXPECT_TRUE(ShowsDisplay(screen_, d, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Depths, FrameWriterTest,
                         testing::Values(ColourDepth::TrueColour, ColourDepth::Xterm256, ColourDepth::Ansi16),
                         [](const testing::TestParamInfo<ColourDepth>& info) {
                             switch (info.param) {
                                 case ColourDepth::TrueColour: return std::string("TrueColour");
                                 case ColourDepth::Xterm256: return std::string("Xterm256");
                                 case ColourDepth::Ansi16: break;
                             }
                             return std::string("Ansi16");
                         });

}  // namespace
