#pragma once
// LENEMY.DAT as a whole: 131 records of 239 bytes. Whatever follows them is
// not ours to understand, so it is carried along and written back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/StateFolder.h"
#include "formats/enemies/EnemyRecord.h"

inline constexpr const char* kEnemyFileName = "LENEMY.DAT";
inline constexpr int kEnemyCount = 131;
// The monsters and a tail far longer than LORD writes (it writes none): a
// larger file is refused before it is read.
inline constexpr size_t kEnemyFileLimit = 1 << 20;

struct EnemyTable {
    std::vector<EnemyRecord> records;  // kEnemyCount, in file order
    std::vector<uint8_t> tail;         // the bytes behind the last record
};

// RunTimeError 100 when the bytes hold fewer than 131 whole records.
EnemyTable EnemiesFromBytes(const std::vector<uint8_t>& file);
std::vector<uint8_t> EnemyFileBytes(const EnemyTable& table);

struct EnemyTableLoad {
    bool present = false;
    EnemyTable table;
    std::vector<uint8_t> file;  // the bytes read, to tell later whether the game changed them
};
// Reads LENEMY.DAT at path; a missing file is reported, not created.
EnemyTableLoad LoadEnemyTable(const std::string& path);
// Replaces the file in one step, so a failed save leaves every monster.
void SaveEnemyTable(const StateFolder& state, const std::string& path, const EnemyTable& table);
