#pragma once
// Cell tables for screen tests: a character and attribute expected at a cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "console/core/Display.h"

struct CellCase {
    int x;
    int y;
    uint8_t ch;
    uint8_t attr;
};

// cells: the page or the display's cell buffer (same layout).
inline void ExpectCells(const uint8_t* cells, std::span<const CellCase> cases, const std::string& context) {
    for (const CellCase& c : cases) {
        const int at = Display::CellIndex(c.x, c.y);
        EXPECT_EQ(cells[at], c.ch) << context << " char at (" << c.x << ", " << c.y << ")";
        EXPECT_EQ(cells[at + 1], c.attr) << context << " attr at (" << c.x << ", " << c.y << ")";
    }
}
