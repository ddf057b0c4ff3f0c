#pragma once
// The full-screen list of records: headings on top, one record a row, the
// keys at the foot; keys only, the pointer hidden while it is shown.
#include <optional>
#include <string_view>
#include <vector>

#include "widgets/RecordTable.h"

// The row chosen with Enter, as an index into rows, or nothing after Esc.
// The list opens with startRow selected.
std::optional<int> ChooseFromTable(std::string_view title, const std::vector<TableColumn>& columns,
                                   const std::vector<TableRow>& rows, int startRow);
// A number in width cells: grouped by thousands when that fits, else
// plain, else stars (never a cut number that reads as another).
std::string NumberInCells(int32_t value, int width);
