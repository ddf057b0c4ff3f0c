/*
 * Writes text into a window of the display in the manner of a teletype. PutText and PutFailureText
 * share one path, which sends start-up text to the host as well and then feeds each character to
 * Teletype. Teletype draws at the display's own cursor and wraps or scrolls inside the window. The
 * window edges and CurrentAttr are shared by all these functions, and nothing here presents the
 * display.
 */
#include "console/Teletype.h"

#include "console/core/Console.h"

uint8_t CurrentAttr = 7;

namespace {

// The teletype window, absolute and inclusive. The cursor is the display's.
int windowLeft = 1, windowTop = 1, windowRight = 80, windowBottom = 25;

// Points at a character byte with its attribute in the next byte. The coordinates are absolute and
// not checked here.
uint8_t* Cell(int x, int y) { return &Console::Vga().Char(x, y); }

void ScrollWindowUp() {
    // Runs from the top down so that each row is read before it is overwritten; the other way, the
    // bottom row would be copied into every row.
    for (int y = windowTop; y < windowBottom; ++y) {
        for (int x = windowLeft; x <= windowRight; ++x) {
            Cell(x, y)[0] = Cell(x, y + 1)[0];
            Cell(x, y)[1] = Cell(x, y + 1)[1];
        }
    }
    for (int x = windowLeft; x <= windowRight; ++x) {
        Cell(x, windowBottom)[0] = ' ';
        Cell(x, windowBottom)[1] = CurrentAttr;
    }
}

void LineFeed() {
    Display& vga = Console::Vga();
    // The column stays as it is; only code 13 or a wrap goes back to the left edge.
    if (vga.cursorY < windowBottom) {
        ++vga.cursorY;
    } else {
        ScrollWindowUp();
    }
}

void Teletype(uint8_t ch, bool screenMode) {
    Display& vga = Console::Vga();
    switch (ch) {
        case 7:
            // Before screen mode the bell travels with the line output.
            if (screenMode) Console::CurrentHost().Beep();
            break;
        case 8:
            if (vga.cursorX > windowLeft) --vga.cursorX;
            break;
        case 13:
            vga.cursorX = windowLeft;
            break;
        case 10:
            LineFeed();
            break;
        default:
            Cell(vga.cursorX, vga.cursorY)[0] = ch;
            Cell(vga.cursorX, vga.cursorY)[1] = CurrentAttr;
            // The wrap comes at once, not with the next character, so drawing in the bottom right
            // cell already scrolls the window.
            if (++vga.cursorX > windowRight) {
                vga.cursorX = windowLeft;
                LineFeed();
            }
    }
}

}  // namespace

void SetTextWindow(int x1, int y1, int x2, int y2) {
    // One bad corner leaves both the old window and the cursor untouched.
    if (x1 > x2 || y1 > y2 || x1 < 1 || y1 < 1 || x2 > 80 || y2 > Console::Vga().rows) return;
    windowLeft = x1;
    windowTop = y1;
    windowRight = x2;
    windowBottom = y2;
    Console::Vga().cursorX = x1;
    Console::Vga().cursorY = y1;
}

void MoveCursor(int x, int y) {
    if (x < 1 || y < 1 || x > windowRight - windowLeft + 1 || y > windowBottom - windowTop + 1) {
        return;
    }
    // In a window whose left edge is 10, column 3 is display column 12.
    Console::Vga().cursorX = windowLeft + x - 1;
    Console::Vga().cursorY = windowTop + y - 1;
}

int CursorColumn() { return Console::Vga().cursorX - windowLeft + 1; }
int CursorRow() { return Console::Vga().cursorY - windowTop + 1; }

void ClearTextWindow() {
    Console::ScreenOperation();
    for (int y = windowTop; y <= windowBottom; ++y) {
        for (int x = windowLeft; x <= windowRight; ++x) {
            Cell(x, y)[0] = ' ';
            Cell(x, y)[1] = CurrentAttr;
        }
    }
    MoveCursor(1, 1);
}

namespace {

void PutTextAs(std::string_view text, bool failure) {
    // Checked before any output, so a pending break throws with none of this text written.
    Console::CheckBreak();
    Host& host = Console::CurrentHost();
    bool screenMode = host.InScreenMode();
    // Start-up lines also reach the user's own screen as plain output.
    if (!screenMode && !text.empty()) {
        if (failure) {
            host.FailureOutput(text);
        } else {
            host.LineOutput(text);
        }
    }
    for (char ch : text) Teletype(static_cast<uint8_t>(ch), screenMode);
}

}  // namespace

void PutText(std::string_view text) { PutTextAs(text, false); }

void PutFailureText(std::string_view text) { PutTextAs(text, true); }

// The mask keeps background bits 4 to 6 and clears bit 7: 0x9F with colour 4 becomes 0x14.
void SetForeground(int colour) { CurrentAttr = static_cast<uint8_t>((CurrentAttr & 0x70) | (colour & 0x0F)); }
