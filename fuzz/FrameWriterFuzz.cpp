// Two displays of any content, shown one after the other to a terminal of
// any traits: every frame is clean terminal output (escape bytes only in
// whole CSI sequences or the reverse index, no control byte but the cursor's
// CR, LF and BS, valid UTF-8), and the terminal then shows the second display
// cell for cell.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/host/vt/FrameWriter.h"
#include "tests/support/ShownDisplay.h"
#include "tests/support/VtermScreen.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "frame writer: %s\n", what.c_str());
    std::abort();
}

// Length of the UTF-8 sequence at i, or 0 when it is not valid UTF-8.
size_t Utf8Length(const std::string& s, size_t i) {
    const auto lead = static_cast<uint8_t>(s[i]);
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead >= 0xF5 || length == 0 || i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return 0;
    return length;
}

// Length of the CSI sequence at i (ESC [ parameters intermediates final), or 0.
size_t CsiLength(const std::string& s, size_t i) {
    size_t k = i + 1;
    if (k >= s.size() || s[k] != '[') return 0;
    ++k;
    while (k < s.size() && s[k] >= 0x30 && s[k] <= 0x3F) ++k;
    while (k < s.size() && s[k] >= 0x20 && s[k] <= 0x2F) ++k;
    if (k >= s.size() || s[k] < 0x40 || s[k] > 0x7E) return 0;
    return k + 1 - i;
}

void CheckClean(const std::string& frame) {
    for (size_t i = 0; i < frame.size();) {
        const auto b = static_cast<uint8_t>(frame[i]);
        size_t length = 1;
        if (b == 0x1B) {
            length = i + 1 < frame.size() && frame[i + 1] == 'M' ? 2 : CsiLength(frame, i);
            if (length == 0) Fail("ESC outside a complete sequence at byte " + std::to_string(i));
        } else if (b >= 0x80) {
            length = Utf8Length(frame, i);
            if (length == 0) Fail("invalid UTF-8 at byte " + std::to_string(i));
        } else if ((b < 0x20 && b != '\r' && b != '\n' && b != '\b') || b == 0x7F) {
            Fail("control byte " + std::to_string(b) + " at byte " + std::to_string(i));
        }
        i += length;
    }
}

void FillDisplay(FuzzedDataProvider& in, Display& d) {
    d.rows = in.ConsumeIntegralInRange(25, 50);
    d.brightBackgrounds = in.ConsumeBool();
    d.cursorX = in.ConsumeIntegralInRange(0, 81);
    d.cursorY = in.ConsumeIntegralInRange(0, 51);
    d.cursorTop = in.ConsumeIntegral<uint8_t>();
    d.cursorBottom = in.ConsumeIntegral<uint8_t>();
    for (uint8_t index : TextColourDacIndex)
        for (int channel = 0; channel < 3; ++channel) d.palette[index * 3 + channel] = in.ConsumeIntegralInRange(0, 63);
    // A run of changed cells somewhere: the rest stays as it was.
    const size_t at = in.ConsumeIntegralInRange<size_t>(0, Display::kCellBufferBytes);
    const size_t count = in.ConsumeIntegralInRange<size_t>(0, Display::kCellBufferBytes - at);
    for (size_t i = 0; i < count && in.remaining_bytes() > 0; ++i) d.cells[at + i] = in.ConsumeIntegral<uint8_t>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    TerminalTraits traits;
    traits.depth = in.PickValueInArray({ColourDepth::Ansi16, ColourDepth::Xterm256, ColourDepth::TrueColour});
    traits.linuxConsole = in.ConsumeBool();
    traits.eraseCharacters = in.ConsumeBool();
    traits.repeatCharacter = in.ConsumeBool();
    FrameWriter writer(traits);
    VtermScreen screen(50, 80);
    Display d;
    std::optional<CellPosition> pointer;
    for (int frame = 0; frame < 2; ++frame) {
        FillDisplay(in, d);
        pointer.reset();
        if (in.ConsumeBool())
            pointer = CellPosition{in.ConsumeIntegralInRange(1, 80), in.ConsumeIntegralInRange(1, d.rows)};
        const std::string bytes = writer.Frame(d, pointer);
        CheckClean(bytes);
        screen.Feed(bytes);
    }
    const std::string difference =
        DisplayDifference(screen, d, traits.depth, pointer ? pointer->column : 0, pointer ? pointer->row : 0);
    if (!difference.empty()) Fail(difference);
    return 0;
}
