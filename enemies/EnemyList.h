#pragma once
// The list of all 131 monsters, one row a monster. Pure: the columns and
// what each row shows; console/TableScreen draws them.
#include <vector>

#include "formats/enemies/EnemyFile.h"
#include "widgets/RecordTable.h"

const std::vector<TableColumn>& EnemyListColumns();
// Row i is monster i + 1: its number, name, strength, gold, experience and
// hit points.
std::vector<TableRow> EnemyListRows(const EnemyTable& table);
