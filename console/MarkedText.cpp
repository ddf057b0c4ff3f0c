/*
 * Draws the pieces that MarkedPieces cuts a text into: a colour piece only changes the foreground,
 * the others put characters into the page.
 */
#include "console/MarkedText.h"

#include "console/Page.h"
#include "console/Teletype.h"

void PageWriteMarked(int column, int row, std::string_view text, CodeMarker marker, int lastColumn) {
    for (const MarkedPiece& piece : MarkedPieces(text, marker)) {
        if (piece.colour >= 0) {
            SetForeground(piece.colour);
        } else if (piece.marker) {
            // From column 78 with lastColumn 80, at most 3 characters are kept.
            if (column <= lastColumn)
                PageWrite(column, row,
                          std::string_view(piece.shown).substr(0, static_cast<size_t>(lastColumn - column + 1)));
        } else {
            for (const char ch : piece.shown) {
                // Leaving here also skips the colour changes of later pieces.
                if (column > lastColumn) return;
                PagePutChar(column++, row, ch);
            }
        }
    }
}

std::string StripCodes(std::string_view text) { return MarkedShown(text, nullptr); }
