/*
 * Turns a position into a byte offset and lays text there as pairs of character and attribute,
 * stepping on even past cells it drops.
 */
#include "console/CellRun.h"

#include "console/core/Display.h"

void WriteCellRun(std::span<uint8_t> buffer, int x, int y, std::string_view text, uint8_t attr) {
    // Positions count from 1 and a cell takes two bytes, so column 3 of row 1 starts at byte 4.
    long offset = (static_cast<long>(y) - 1) * Display::kRowBytes + (static_cast<long>(x) - 1) * 2;
    const long size = static_cast<long>(buffer.size());
    for (char ch : text) {
        if (offset >= 0 && offset + 1 < size) {
            buffer[offset] = static_cast<uint8_t>(ch);
            buffer[offset + 1] = attr;
        }
        offset += 2;
    }
}
