/*
 * Walks a display and an emulated terminal's screen cell by cell and stops at the first cell that
 * differs, returning its place and what differs. The character and attribute bytes give the glyph,
 * the two colours and the blink the terminal ought to show. Colours go through the display's
 * palette and are held to the depth's own rule: equal RGB, near enough among xterm's 256, or, with
 * 16 colours, one right index whatever the palette says.
 */
#include "tests/support/ShownDisplay.h"

#include <array>
#include <sstream>

#include "text/Cp437.h"
#include "text/Palette.h"

namespace {

// Where a PC colour sits in the ANSI order.
constexpr std::array<uint8_t, 16> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// xterm's own colours 16..255 (libvterm's cube has other levels).
void XtermRgb(int index, int rgb[3]) {
    static constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};
    // The grey ramp, 232 giving 8 up to 255 giving 238.
    if (index >= 232) {
        rgb[0] = rgb[1] = rgb[2] = 8 + (index - 232) * 10;
        return;
    }
    // The cube counts red in 36s, green in 6s and blue in ones: 208 leaves 192, so levels 5, 2, 0
    // and the colour 255, 135, 0.
    index -= 16;
    rgb[0] = kCubeLevels[index / 36];
    rgb[1] = kCubeLevels[index / 6 % 6];
    rgb[2] = kCubeLevels[index % 6];
}

// Whether the terminal shows text colour `colour` of the display's palette.
bool ShowsColour(const TermColour& shown, const Display& d, int colour, ColourDepth depth) {
    const uint8_t* e = &d.palette[TextColourDacIndex[colour] * 3];
    int r = Scale6To8(e[0]), g = Scale6To8(e[1]), b = Scale6To8(e[2]);
    switch (depth) {
        case ColourDepth::TrueColour:
            return !shown.indexed && shown.red == r && shown.green == g && shown.blue == b;
        case ColourDepth::Xterm256: {
            // An index below 16 would also take XtermRgb before the start of its cube levels.
            if (!shown.indexed || shown.index < 16) return false;
            // No farther than the cube's nearest corner can be: its steps are up to 95 apart.
            int x[3];
            XtermRgb(shown.index, x);
            const int dr = x[0] - r, dg = x[1] - g, db = x[2] - b;
            // Half of 95 rounds up to 48 for each channel, and the squared distances are compared
            // to stay in whole numbers.
            return dr * dr + dg * dg + db * db <= 3 * 48 * 48;
        }
        case ColourDepth::Ansi16:
            break;
    }
    // Only the position counts here: PC colour 1 must come out as index 4.
    return shown.indexed && shown.index == kAnsiOfPc[colour];
}

// Bytes 0 and 0xFF both look blank, so the terminal may show a plain space for them.
char32_t ExpectedGlyph(uint8_t ch) { return ch == 0 || ch == 0xFF ? U' ' : Cp437ToUnicode(ch); }

std::string ColourText(const TermColour& c) {
    return "index " + std::to_string(c.index) + " rgb " + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
           std::to_string(c.blue);
}

}  // namespace

// Columns and rows count from 1, so a pointer at 0, 0 matches no cell.
std::string DisplayDifference(const VtermScreen& screen, const Display& d, ColourDepth depth, int pointerColumn,
                              int pointerRow) {
    for (int row = 1; row <= d.rows; ++row) {
        for (int column = 1; column <= Display::kColumns; ++column) {
            TermCell cell = screen.Cell(column, row);
            uint8_t ch = d.Char(column, row);
            uint8_t attr = d.Attr(column, row);
            // Drops the bright and blink bits and inverts both colours: 0x1F becomes 0x60. A
            // failure message shows this changed attribute.
            if (column == pointerColumn && row == pointerRow) attr = static_cast<uint8_t>((attr & 0x77) ^ 0x77);
            // Bit 7 means one of two things: 0x9F is background 9 without blink when backgrounds
            // may be bright, else background 1 blinking.
            int background = d.brightBackgrounds ? attr >> 4 : (attr >> 4) & 7;
            bool blink = !d.brightBackgrounds && (attr & 0x80) != 0;
            std::string where = "cell (" + std::to_string(column) + ", " + std::to_string(row) + ") byte " +
                                std::to_string(ch) + " attr " + std::to_string(attr) + ": ";
            if (cell.glyph != ExpectedGlyph(ch)) {
                std::ostringstream glyph;
                glyph << std::hex << uint32_t(cell.glyph);
                return where + "glyph U+" + glyph.str();
            }
            if (!ShowsColour(cell.foreground, d, attr & 15, depth))
                return where + "foreground " + ColourText(cell.foreground);
            if (!ShowsColour(cell.background, d, background, depth))
                return where + "background " + ColourText(cell.background);
            // Reverse video counts as a difference even if the result would look right, so
            // inverted cells must arrive as swapped colours.
            if (cell.blink != blink || cell.reverse) return where + "blink/reverse";
        }
    }
    return "";
}
