/*
 * Draws boxes straight onto the screen and reads the cells back through the host. For the shadow,
 * the fixture collects the cells whose attribute is 8 and compares them with a set built from Span
 * and Join, so a missing cell fails as surely as an extra one. The frame styles are compared as
 * row text.
 */
#include <set>
#include <string>
#include <utility>

#include "console/Screen.h"
#include "console/Teletype.h"
#include "tests/support/HeadlessConsole.h"

namespace {

using Cells = std::set<std::pair<int, int>>;

class ScreenBox : public HeadlessConsole {
protected:
    // Fills the screen with '.' in 0x1F, draws the box in 0x4E and returns
    // the cells that took the shadow attribute.
    Cells ShadowOf(int x1, int y1, int x2, int y2) {
        CurrentAttr = 0x1F;
        for (int y = 1; y <= Screen::Rows(); ++y) Screen::WriteAt(1, y, std::string(80, '.'));
        // Neither the fill nor the box uses attribute 8, so the scan below can find only shadow
        // cells.
        CurrentAttr = 0x4E;
        Screen::Box(x1, y1, x2, y2, 6);
        EXPECT_EQ(CurrentAttr, 0x4E);
        Cells shadow;
        for (int y = 1; y <= Screen::Rows(); ++y) {
            for (int x = 1; x <= 80; ++x) {
                if (host.AttrAt(x, y) == 8) {
                    EXPECT_EQ(host.CharAt(x, y), '.') << x << "," << y;  // keeps its character
                    shadow.insert({x, y});
                }
            }
        }
        return shadow;
    }
};

// Takes both columns first and then both rows, unlike Box, which takes corner by corner.
Cells Span(int x1, int x2, int y1, int y2) {
    Cells cells;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) cells.insert({x, y});
    }
    return cells;
}

Cells Join(Cells a, const Cells& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The bottom shadow begins two columns in from the left edge; the one on the right would start at
// column 81.
TEST_F(ScreenBox, FullWidthBoxHasOnlyABottomShadow) { EXPECT_EQ(ShadowOf(1, 1, 80, 7), Span(3, 80, 8, 8)); }

// Only the right-hand shadow gets narrower, from columns 61 and 62 to 61 alone. The bottom one
// still begins two columns in, at 22, at each height.
TEST_F(ScreenBox, ShadowIsTwoColumnsBelowFortyThreeRowsAndOneFromThere) {
    EXPECT_EQ(ShadowOf(20, 11, 60, 13), Join(Span(22, 60, 14, 14), Span(61, 62, 12, 14)));
    Restart({.rows = 50});
    EXPECT_EQ(ShadowOf(20, 11, 60, 13), Join(Span(22, 60, 14, 14), Span(61, 61, 12, 14)));
    Restart({.rows = 43});
    EXPECT_EQ(ShadowOf(20, 11, 79, 13), Join(Span(22, 79, 14, 14), Span(80, 80, 12, 14)));
}

TEST_F(ScreenBox, NoShadowBelowTheLastRowOrBeyondColumnEighty) {
    // The box ends on row 25, the last one, and of the two shadow columns 80 and 81 only the first
    // exists.
    EXPECT_EQ(ShadowOf(70, 20, 79, 25), Span(80, 80, 21, 25));
}

TEST_F(ScreenBox, EachStyleDrawsItsFrame) {
    const struct {
        int style;
        // The eight characters are top left, top, top right, left, right, bottom left, bottom and
        // bottom right. Style 9, which has no frame of its own, looks like style 3.
        const char* frame;
    } styles[] = {
        {1, "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC"}, {2, "\xDB\xDF\xDB\xDB\xDB\xDB\xDC\xDB"},
        {3, "\xDA\xC4\xBF\xB3\xB3\xC0\xC4\xD9"}, {4, "\xD5\xCD\xB8\xB3\xB3\xD4\xCD\xBE"},
        {5, "\xDB\xDF\xDB\xDD\xDE\xDB\xDC\xDB"}, {6, "\xDA\xC4\xBF\xB3\xBA\xC0\xCD\xD9"},
        {9, "\xDA\xC4\xBF\xB3\xB3\xC0\xC4\xD9"},
    };
    for (const auto& s : styles) {
        const std::string f = s.frame;
        CurrentAttr = 0x3B;
        Screen::Box(5, 2, 9, 5, s.style);
        EXPECT_EQ(host.RowText(2).substr(4, 5), f.substr(0, 1) + std::string(3, f[1]) + f[2]) << s.style;
        EXPECT_EQ(host.RowText(3).substr(4, 5), f.substr(3, 1) + "   " + f[4]) << s.style;
        EXPECT_EQ(host.RowText(5).substr(4, 5), f.substr(5, 1) + std::string(3, f[6]) + f[7]) << s.style;
        EXPECT_EQ(host.AttrAt(7, 3), 0x3B);
    }
}

TEST_F(ScreenBox, BoxWithAdjacentCornersIsAllFrame) {
    // There is no inside here: no row lies between the corners, and no column in this first box.
    Screen::Box(1, 1, 2, 2, 1);
    EXPECT_EQ(host.RowText(1).substr(0, 3), "\xC9\xBB ");
    EXPECT_EQ(host.RowText(2).substr(0, 3), "\xC8\xBC ");
    Screen::Box(1, 4, 80, 5, 3);
    EXPECT_EQ(host.RowText(4), "\xDA" + std::string(78, '\xC4') + "\xBF");
    EXPECT_EQ(host.RowText(5), "\xC0" + std::string(78, '\xC4') + "\xD9");
}

}  // namespace
