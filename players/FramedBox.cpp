/*
 * Draws a box in the off-screen page: edges and blank inside first, then the shadow, then the
 * title over the top edge.
 */
#include "players/FramedBox.h"

#include <string>

#include "console/Crt.h"
#include "console/Page.h"
#include "console/Screen.h"

namespace {

constexpr uint8_t kTitleAttr = 0x7F;

}  // namespace

void FramedBox(int x1, int y1, int x2, int y2, std::string_view title) {
    int inner = x2 - x1 - 1;
    PageWrite(x1, y1, "\xDA" + RepeatChar(inner, '\xC4') + "\xBF");
    for (int y = y1 + 1; y < y2; ++y) PageWrite(x1, y, "\xB3" + RepeatChar(inner, ' ') + "\xBA");
    PageWrite(x1, y2, "\xC0" + RepeatChar(inner, '\xCD') + "\xD9");

    // The side shadow is two columns wide, so a box that ends at column 79 or 80 goes without it.
    if (x2 < 79)
        for (int y = y1 + 1; y <= y2; ++y) {
            PageShade(x2 + 1, y);
            PageShade(x2 + 2, y);
        }
    if (y2 < Screen::Rows())
        for (int x = x1 + 2; x <= x2 + 2 && x <= 80; ++x) PageShade(x, y2 + 1);

    if (!title.empty()) {
        // Setting the title's colour changes CurrentAttr; the box's own is kept for the closing
        // tick and the caller.
        uint8_t boxAttr = CurrentAttr;
        PagePutChar(x1 + 1, y1, '\xB4');
        Screen::SetColor(kTitleAttr);
        PageWrite(x1 + 2, y1, title);
        Screen::SetColor(boxAttr);
        PagePutChar(x1 + 2 + static_cast<int>(title.size()), y1, '\xC3');
    }
}
