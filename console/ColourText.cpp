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

void WriteColoured(std::string_view text) { WriteColouredWith(text, PutText); }

void WriteColouredWith(std::string_view text, const std::function<void(std::string_view)>& put) {
    // The text between two codes keeps one colour: it goes out as one run.
    size_t run = 0;
    const auto putRun = [&](size_t end) {
        if (end <= run) return;
        KeepReadable();
        put(text.substr(run, end - run));
    };
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const int colour = text[i] == '`' ? CodeColour(text[i + 1]) : -1;
        if (colour < 0) continue;
        putRun(i);
        SetCodeColour(colour);
        ++i;
        run = i + 1;
    }
    putRun(text.size());
}
