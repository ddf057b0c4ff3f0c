/*
 * Composes two styles of box in the off-screen page, each finished with its own drop shadow. Both
 * write through CurrentAttr, so the colours set for a title have to be undone before anything else
 * of the box is drawn.
 */
#include "console/PageBoxes.h"

#include <algorithm>
#include <string>

#include "console/DropShadows.h"
#include "console/Page.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "text/TextHelpers.h"

namespace {

constexpr uint8_t kFramedBoxTitleAttr = 0x7F;

}  // namespace

void FramedBox(int x1, int y1, int x2, int y2, std::string_view title) {
    // One row rewritten in place for the edges and the inside: a record
    // screen draws its boxes again on every key.
    std::string row(static_cast<size_t>(std::max(x2 - x1 - 1, 0)) + 2, ' ');
    // Returns the shared row itself, so a call overwrites the previous edge; each result is
    // written before the next is built.
    const auto rowOf = [&row](char left, char inside, char right) -> const std::string& {
        std::fill(row.begin() + 1, row.end() - 1, inside);
        row.front() = left;
        row.back() = right;
        return row;
    };
    PageWrite(x1, y1, rowOf('\xDA', '\xC4', '\xBF'));
    rowOf('\xB3', ' ', '\xBA');
    for (int y = y1 + 1; y < y2; ++y) PageWrite(x1, y, row);
    PageWrite(x1, y2, rowOf('\xC0', '\xCD', '\xD9'));
    ShadeFramedBox(x1, y1, x2, y2);

    if (!title.empty()) FrameLabel(x1 + 1, y1, title);
}

// A text of 4 characters at x 10 puts the tees at columns 10 and 15, with the text between them.
void FrameLabel(int x, int y, std::string_view text) {
    uint8_t boxAttr = CurrentAttr;
    PagePutChar(x, y, '\xB4');
    Screen::SetColor(kFramedBoxTitleAttr);
    PageWrite(x + 1, y, text);
    Screen::SetColor(boxAttr);
    PagePutChar(x + 1 + static_cast<int>(text.size()), y, '\xC3');
}

void ShadowWindow(int x1, int y1, int x2, int y2, std::string_view title) {
    const uint8_t remembered = CurrentAttr;
    PageFill(x1, y1, x2, y2, ' ');

    // For columns 10 to 30 the run is 17 long, so the corners stand at 11 and 29, in line with the
    // sides.
    const std::string run = RepeatChar(x2 - x1 - 3, '\xC4');
    PageWrite(x1 + 1, y1, "\xDA" + run + "\xBF");
    PageWrite(x1 + 1, y2, "\xC0" + run + "\xD9");
    for (int row = y1 + 1; row < y2; ++row) {
        PagePutChar(x1 + 1, row, '\xB3');
        PagePutChar(x2 - 1, row, '\xB3');
    }

    if (!title.empty()) {
        PagePutChar(x1 + 2, y1, '\xB4');
        PagePutChar(x1 + 3 + static_cast<int>(title.size()), y1, '\xC3');
        Screen::SetColors(15, Background(remembered) == 7 ? 1 : 7);
        PageWrite(x1 + 3, y1, title);
    }

    ShadeShadowWindow(x1, y1, x2, y2);
    CurrentAttr = remembered;
}
