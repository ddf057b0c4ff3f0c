/*
 * Draws a box straight onto the display from a set of eight frame characters chosen by style. The
 * corners go first, then the cleared inside and the edges, and the shadow last, once the box is
 * complete.
 */
#include "console/ScreenBox.h"

#include <string_view>

#include "console/DropShadows.h"
#include "console/Screen.h"
#include "console/Teletype.h"

namespace {

// Top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
constexpr std::string_view kFrames[] = {
    "\xC9\xCD\xBB\xBA\xBA\xC8\xCD\xBC", "\xDB\xDF\xDB\xDB\xDB\xDB\xDC\xDB", "\xDA\xC4\xBF\xB3\xB3\xC0\xC4\xD9",
    "\xD5\xCD\xB8\xB3\xB3\xD4\xCD\xBE", "\xDB\xDF\xDB\xDD\xDE\xDB\xDC\xDB", "\xDA\xC4\xBF\xB3\xBA\xC0\xCD\xD9",
};
// The order must match the characters in each kFrames string, because a piece serves as the index
// into it.
enum FramePiece { kTopLeft, kTop, kTopRight, kLeft, kRight, kBottomLeft, kBottom, kBottomRight };

// A style without a frame of its own gets the single-lined one.
constexpr int kFallbackStyle = 3;

// Styles count from 1 and the array from 0: style 6 takes entry 5, while 0 or 7 falls back to
// entry 2.
std::string_view Frame(int style) { return kFrames[(style >= 1 && style <= 6 ? style : kFallbackStyle) - 1]; }

}  // namespace

namespace Screen {

void Box(int x1, int y1, int x2, int y2, int style) {
    const uint8_t remembered = CurrentAttr;
    const std::string_view frame = Frame(style);
    auto piece = [&frame](FramePiece p) { return frame.substr(p, 1); };
    // Columns 10 to 20 leave 9 cells between the edges; adjacent edges leave none, and RepeatChar
    // then gives empty text.
    const int width = x2 - x1 - 1;

    WriteAt(x1, y1, piece(kTopLeft));
    WriteAt(x1, y2, piece(kBottomLeft));
    WriteAt(x2, y1, piece(kTopRight));
    WriteAt(x2, y2, piece(kBottomRight));
    for (int row = y1 + 1; row < y2; ++row) WriteAt(x1 + 1, row, RepeatChar(width, ' '));
    WriteAt(x1 + 1, y1, RepeatChar(width, frame[kTop]));
    WriteAt(x1 + 1, y2, RepeatChar(width, frame[kBottom]));
    for (int row = y1 + 1; row < y2; ++row) {
        WriteAt(x1, row, piece(kLeft));
        WriteAt(x2, row, piece(kRight));
    }
    ShadeScreenBox(x1, y1, x2, y2);
    // WriteAt leaves CurrentAttr alone, so this covers the shadow call: the caller's colour holds
    // whatever that does.
    CurrentAttr = remembered;
}

}  // namespace Screen
