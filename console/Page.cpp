/*
 * Composes a screen in memory and copies it to the display in one step, so drawing stays unseen
 * until PageShow. The text writers take their colour from CurrentAttr, which callers set
 * beforehand.
 */
#include "console/Page.h"

#include <algorithm>

#include "console/CellRun.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/Console.h"

std::array<uint8_t, 8000> OffscreenPage{};

void PageWrite(int x, int y, std::string_view text) { WriteCellRun(OffscreenPage, x, y, text, CurrentAttr); }

void PageWriteCentred(int col, int row, std::string_view text) {
    // Half the length rounds down: 4 characters centred on 40 fill 38 to 41, and 5 fill 38 to 42.
    PageWrite(col - static_cast<int>(text.size()) / 2, row, text);
}

void PagePutChar(int x, int y, char ch) { PageWrite(x, y, std::string_view(&ch, 1)); }

void PageFill(int x1, int y1, int x2, int y2, char ch) {
    for (int row = y1; row <= y2; ++row) PageWrite(x1, row, RepeatChar(x2 - x1 + 1, ch));
}

void PageClearRow(int row) { PageWrite(1, row, RepeatChar(80, ' ')); }

void PageShade(int x, int y) {
    // The next line indexes the array directly, so a shadow running off the page must stop here.
    if (x < 1 || x > 80 || y < 1 || y > 50) return;
    OffscreenPage[static_cast<size_t>(Display::CellIndex(x, y) + 1)] = 8;
}

void PageShow() {
    Console::ScreenOperation();
    // Display bytes beyond the page's 8000 keep what they hold.
    std::copy(OffscreenPage.begin(), OffscreenPage.end(), Console::Vga().cells.begin());
}

void PageFromDisplay() {
    auto& cells = Console::Vga().cells;
    std::copy(cells.begin(), cells.begin() + OffscreenPage.size(), OffscreenPage.begin());
}
