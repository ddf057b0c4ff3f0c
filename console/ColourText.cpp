/*
 * Walks text one position at a time, turning colour codes into foreground changes and handing
 * other characters to a drawing function; WriteColoured is that walk with the teletype as the
 * drawer.
 */
#include "console/ColourText.h"

#include <string_view>

#include "console/Teletype.h"

namespace {

// Foreground equal to background makes text invisible: turn it dark grey.
void KeepReadable() {
    // Attribute 0x11, blue on blue, becomes 0x18.
    if ((CurrentAttr & 0x0F) == (CurrentAttr >> 4)) {
        CurrentAttr = static_cast<uint8_t>((CurrentAttr & 0xF0) | 8);
    }
}

}  // namespace

void SetCodeColour(int colour) { SetForeground(colour); }

void WriteColoured(std::string_view text) {
    WriteColouredWith(text, [](char ch) { PutText(std::string_view(&ch, 1)); });
}

void WriteColouredWith(std::string_view text, const std::function<void(char)>& put) {
    for (size_t i = 0; i < text.size(); ++i) {
        KeepReadable();
        int colour = text[i] == '`' && i + 1 < text.size() ? CodeColour(text[i + 1]) : -1;
        if (colour >= 0) {
            SetCodeColour(colour);
            // Together with the loop's own step this passes both the back-quote and its selector.
            ++i;
        } else {
            put(text[i]);
        }
    }
}
