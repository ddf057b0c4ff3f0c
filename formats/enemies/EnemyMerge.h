#pragma once
// LENEMY.DAT against the game: the sysop's monsters merged with the file as
// it is now, monster by monster.
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/enemies/EnemyFile.h"
#include "formats/records/RecordMerge.h"

// The 131 monsters merged (see MergeRecords); nothing when the file now has
// another length than the one read.
std::optional<std::vector<MergedRecord>> MergeEnemies(const std::vector<uint8_t>& read, const EnemyTable& table,
                                                      const std::vector<uint8_t>& now);
// The merged monsters with the bytes now behind them, which the editor never changes.
std::vector<uint8_t> MergedEnemyFile(const std::vector<MergedRecord>& merged, const std::vector<uint8_t>& now);
// True when the sysop changed any monster of the file read.
bool EnemiesEdited(const std::vector<uint8_t>& read, const EnemyTable& table);
