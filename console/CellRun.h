#pragma once
// Writing a run of cells into a cell buffer (the display or the off-screen
// page): consecutive cells from (x, y), passing column 80 onto the next row.
#include <cstdint>
#include <span>
#include <string_view>

// Cells that would fall outside the buffer are dropped.
void WriteCellRun(std::span<uint8_t> buffer, int x, int y, std::string_view text, uint8_t attr);
