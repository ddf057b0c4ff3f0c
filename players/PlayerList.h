#pragma once
// The list of every player the editor holds, one row a player. Pure: the
// columns and what each row shows; console/TableScreen draws them.
#include <vector>

#include "formats/players/PlayerFile.h"
#include "widgets/RecordTable.h"

const std::vector<TableColumn>& PlayerListColumns();
// Row i is slot i: its number from 1, Handle, level, experience, gold in
// hand and in the bank, alive or dead, and whom it is married to.
std::vector<TableRow> PlayerListRows(const PlayerTable& table);
