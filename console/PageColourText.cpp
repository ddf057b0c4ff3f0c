/*
 * Writes text with back-quote colour codes into the page, from a given cell or from the teletype
 * cursor.
 */
#include "console/PageColourText.h"

#include "console/ColourText.h"
#include "console/Page.h"
#include "console/Screen.h"
#include "console/core/Console.h"

void PageWriteColoured(int x, int y, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // A back-quote that ends the text has no code after it and is written as a character.
        int colour = text[i] == '`' && i + 1 < text.size() ? PageCodeColour(text[i + 1]) : -1;
        if (colour >= 0) {
            Screen::SetColor(static_cast<uint8_t>(colour));
            ++i;
        } else {
            PagePutChar(x++, y, text[i]);
        }
    }
}

void PageWriteColouredAtCursor(std::string_view text) {
    // The page has no window: the cursor's absolute cell.
    int x = Console::Vga().cursorX;
    const int y = Console::Vga().cursorY;
    // Capturing x by reference lets each run start where the last one ended.
    WriteColouredWith(text, [&x, y](std::string_view run) {
        PageWrite(x, y, run);
        x += static_cast<int>(run.size());
    });
}
