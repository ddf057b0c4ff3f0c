/*
 * Darkens the cells to the right of a box and below it, set off by one row and two columns;
 * ShadeScreenBox changes the display's attributes directly, while the other two go through
 * PageShade.
 */
#include "console/DropShadows.h"

#include "console/Page.h"
#include "console/Screen.h"
#include "console/core/Console.h"

namespace {

void ShadeDisplayCell(int x, int y) {
    if (x >= 1 && x <= Display::kColumns && y >= 1 && y <= Display::kCellBufferBytes / Display::kRowBytes) {
        Console::Vga().Attr(x, y) = 8;
    }
}

}  // namespace

void ShadeScreenBox(int x1, int y1, int x2, int y2) {
    const int rows = Screen::Rows();
    if (y2 < rows) {
        for (int x = x1 + 2; x <= x2; ++x) ShadeDisplayCell(x, y2 + 1);
    }
    for (int row = y1 + 1; row <= y2 + 1; ++row) {
        if (x2 < 80) ShadeDisplayCell(x2 + 1, row);
        // The second column is left out on screens of 43 rows or more.
        if (x2 < 79 && rows < 43) ShadeDisplayCell(x2 + 2, row);
    }
}

void ShadeFramedBox(int x1, int y1, int x2, int y2) {
    // The side shadow needs room for both its columns: with x2 at 78 it fills 79 and 80, with x2
    // at 79 there is none.
    if (x2 < 79) {
        for (int y = y1 + 1; y <= y2; ++y) {
            PageShade(x2 + 1, y);
            PageShade(x2 + 2, y);
        }
    }
    if (y2 < Screen::Rows()) {
        for (int x = x1 + 2; x <= x2 + 2 && x <= 80; ++x) PageShade(x, y2 + 1);
    }
}

void ShadeShadowWindow(int x1, int y1, int x2, int y2) {
    for (int row = y1 + 1; row <= y2; ++row) {
        PageShade(x2 + 1, row);
        PageShade(x2 + 2, row);
    }
    // Runs two columns past the right edge, so that it meets the side shadow at the corner.
    for (int x = x1 + 2; x <= x2 + 2; ++x) PageShade(x, y2 + 1);
}
