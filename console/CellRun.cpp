#include "console/CellRun.h"

#include <algorithm>

#include "console/core/Display.h"

// Screens redraw whole pages on every key: the run is clipped to the buffer
// once, and the cells inside it written without a test each.
void WriteCellRun(std::span<uint8_t> buffer, int x, int y, std::string_view text, uint8_t attr) {
    const long offset = (static_cast<long>(y) - 1) * Display::kRowBytes + (static_cast<long>(x) - 1) * 2;
    const long cells = static_cast<long>(buffer.size()) / 2;
    const long first = std::max(0L, -offset / 2);
    const long last = std::min(static_cast<long>(text.size()), cells - offset / 2);
    for (long k = first; k < last; ++k) {
        buffer[offset + k * 2] = static_cast<uint8_t>(text[k]);
        buffer[offset + k * 2 + 1] = attr;
    }
}
