#include "console/PageBoxes.h"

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
    int inner = x2 - x1 - 1;
    PageWrite(x1, y1, "\xDA" + RepeatChar(inner, '\xC4') + "\xBF");
    for (int y = y1 + 1; y < y2; ++y) PageWrite(x1, y, "\xB3" + RepeatChar(inner, ' ') + "\xBA");
    PageWrite(x1, y2, "\xC0" + RepeatChar(inner, '\xCD') + "\xD9");
    ShadeFramedBox(x1, y1, x2, y2);

    if (!title.empty()) FrameLabel(x1 + 1, y1, title);
}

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
