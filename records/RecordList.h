#pragma once
// The list of every record the editor holds, by the layout's list columns.
// Pure: the columns and what each row shows; widgets/TableScreen draws them.
#include <vector>

#include "records/RecordLayout.h"

std::vector<TableColumn> ListColumnsOf(const RecordLayout& layout);
// Row i is record i.
std::vector<TableRow> ListRowsOf(const RecordLayout& layout, const std::vector<RecordBytes>& records);
