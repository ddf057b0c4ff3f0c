/*
 * Walks the text once, trying each back-quote first as a colour, then as a marker, and last as a
 * plain character. The foreground is not put back at the end, so the last colour code outlives the
 * call.
 */
#include "console/MarkedText.h"

#include "console/Page.h"
#include "console/PageColourText.h"
#include "console/Teletype.h"

namespace {

// The colour of the code starting at i, or -1 when there is none.
int ColourCodeAt(std::string_view text, size_t i) {
    // A back-quote that ends the text has no selector and is no code.
    return text[i] == '`' && i + 1 < text.size() ? PageCodeColour(text[i + 1]) : -1;
}

}  // namespace

void PageWriteMarked(int column, int row, std::string_view text, CodeMarker marker, int lastColumn) {
    for (size_t i = 0; i < text.size() && column <= lastColumn; ++i) {
        if (int colour = ColourCodeAt(text, i); colour >= 0) {
            SetForeground(colour);
            ++i;
            continue;
        }
        if (text[i] == '`' && i + 1 < text.size()) {
            if (const std::optional<std::string> shown = marker(text, text[i + 1])) {
                // Cut to the cells left: from column 78 with lastColumn 80, three characters.
                PageWrite(column, row,
                          std::string_view(*shown).substr(0, static_cast<size_t>(lastColumn - column + 1)));
                return;
            }
        }
        PagePutChar(column++, row, text[i]);
    }
}

std::string StripCodes(std::string_view text) {
    std::string stripped;
    for (size_t i = 0; i < text.size(); ++i) {
        if (ColourCodeAt(text, i) >= 0)
            ++i;
        else
            stripped += text[i];
    }
    return stripped;
}
