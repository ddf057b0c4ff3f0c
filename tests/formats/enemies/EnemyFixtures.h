#pragma once
// Small LENEMY.DAT fixtures: records whose every byte is non-zero, so a
// byte lost or moved on the way through shows.
#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/enemies/EnemyFile.h"
#include "formats/enemies/EnemyRecord.h"

// Noise behind every text's characters; the texts and numbers as given.
inline EnemyRecord PatternEnemy(std::string_view name, uint8_t seed = 1) {
    EnemyRecord record;
    for (size_t i = 0; i < record.bytes.size(); ++i) record.bytes[i] = static_cast<uint8_t>(seed + i * 7 + 1) | 0x01;
    record.SetText(EnemyFields::Name, name);
    record.SetText(EnemyFields::Weapon, "Claws");
    record.SetText(EnemyFields::Death, "It falls.");
    return record;
}

// The 131 monsters, each one's seed its number, names "Monster 1" onwards.
inline std::vector<EnemyRecord> PatternEnemies() {
    std::vector<EnemyRecord> records;
    for (int n = 1; n <= kEnemyCount; ++n)
        records.push_back(PatternEnemy("Monster " + std::to_string(n), static_cast<uint8_t>(n)));
    return records;
}

inline std::vector<uint8_t> FileOf(const std::vector<EnemyRecord>& records, const std::vector<uint8_t>& tail = {}) {
    std::vector<uint8_t> bytes;
    for (const EnemyRecord& r : records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}
