#pragma once
// Small PLAYER.DAT, LENEMY.DAT, WEAPONS.DAT, ARMOR.DAT and TRAINERS.DAT
// fixtures: records whose every byte is
// non-zero, so a byte lost or moved on the way through shows; only a
// player's "on now" byte is 0, as the game leaves it for a player not in it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/enemies/EnemyFile.h"
#include "formats/enemies/EnemyRecord.h"
#include "formats/masters/MasterFormat.h"
#include "formats/players/PlayerRecord.h"
#include "formats/shop/ShopFormat.h"

// Noise in every byte, different for each seed.
template <class Record>
Record PatternRecord(uint8_t seed) {
    Record record;
    for (size_t i = 0; i < record.bytes.size(); ++i) record.bytes[i] = static_cast<uint8_t>(seed + i * 7 + 1) | 0x01;
    return record;
}

inline PlayerRecord PatternPlayer(std::string_view handle, uint8_t seed = 1) {
    PlayerRecord record = PatternRecord<PlayerRecord>(seed);
    record.SetText(PlayerFields::Handle, handle);
    record.SetNumber(PlayerFields::OnNow, 0);
    return record;
}

// Noise behind every text's characters; the texts and numbers as given.
inline EnemyRecord PatternEnemy(std::string_view name, uint8_t seed = 1) {
    EnemyRecord record = PatternRecord<EnemyRecord>(seed);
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

// The fifteen for sale, "Item 1" onwards, noise behind each name; prices and
// values rise with the number.
inline std::vector<ShopRecord> PatternShop() {
    std::vector<ShopRecord> records;
    for (int n = 1; n <= kShopCount; ++n) {
        ShopRecord& record = records.emplace_back(PatternRecord<ShopRecord>(static_cast<uint8_t>(n)));
        record.SetText(ShopFields::Name, "Item " + std::to_string(n));
        record.SetNumber(ShopFields::Price, n * 1000);
        record.SetNumber(ShopFields::Adds, n * 10);
    }
    return records;
}

// The eleven masters, "Master 1" onwards, noise behind every text.
inline std::vector<MasterRecord> PatternMasters() {
    namespace M = MasterFields;
    std::vector<MasterRecord> records;
    for (int n = 1; n <= kMasterCount; ++n) {
        MasterRecord& record = records.emplace_back(PatternRecord<MasterRecord>(static_cast<uint8_t>(n)));
        record.SetText(M::Name, "Master " + std::to_string(n));
        record.SetText(M::Weapon, "Stick");
        record.SetText(M::Beaten, "You win.");
        record.SetText(M::Advice1, "Train.");
        record.SetText(M::Advice2, "");
    }
    return records;
}

// The records one after another, then the bytes of tail.
template <class Record>
std::vector<uint8_t> RecordsFile(const std::vector<Record>& records, const std::vector<uint8_t>& tail) {
    std::vector<uint8_t> bytes;
    for (const Record& r : records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}
inline std::vector<uint8_t> FileOf(const std::vector<PlayerRecord>& records, const std::vector<uint8_t>& tail = {}) {
    return RecordsFile(records, tail);
}
inline std::vector<uint8_t> FileOf(const std::vector<EnemyRecord>& records, const std::vector<uint8_t>& tail = {}) {
    return RecordsFile(records, tail);
}
inline std::vector<uint8_t> FileOf(const std::vector<ShopRecord>& records, const std::vector<uint8_t>& tail = {}) {
    return RecordsFile(records, tail);
}
inline std::vector<uint8_t> FileOf(const std::vector<MasterRecord>& records, const std::vector<uint8_t>& tail = {}) {
    return RecordsFile(records, tail);
}
