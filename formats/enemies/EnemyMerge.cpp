/*
 * Merges the sysop's monsters with the game's current file by comparing three states: the bytes
 * first read, the edited table and the bytes now. MergeEnemies must succeed before MergedEnemyFile
 * is called, since only the former checks the length.
 */
#include "formats/enemies/EnemyMerge.h"

namespace {

constexpr size_t kRecordsSize = static_cast<size_t>(kEnemyCount) * EnemyRecord::kSize;

std::vector<EditedRecord> EditedEnemies(const std::vector<uint8_t>& read, const EnemyTable& table) {
    const EnemyTable base = EnemiesFromBytes(read);
    std::vector<EditedRecord> edited;
    for (size_t i = 0; i < base.records.size() && i < table.records.size(); ++i) {
        RecordBytes was(base.records[i].bytes.begin(), base.records[i].bytes.end());
        RecordBytes mine(table.records[i].bytes.begin(), table.records[i].bytes.end());
        // Compared byte by byte, so a monster changed and then changed back counts as unedited.
        const bool changed = mine != was;
        edited.push_back({std::move(was), std::move(mine), changed});
    }
    return edited;
}

}  // namespace

std::optional<std::vector<MergedRecord>> MergeEnemies(const std::vector<uint8_t>& read, const EnemyTable& table,
                                                      const std::vector<uint8_t>& now) {
    // Checked before the slice below, which needs 31309 bytes in now.
    if (now.size() != read.size() || read.size() < kRecordsSize) return std::nullopt;
    const std::vector<uint8_t> records(now.begin(), now.begin() + kRecordsSize);
    return MergeRecords(EditedEnemies(read, table), records, EnemyRecord::kSize);
}

std::vector<uint8_t> MergedEnemyFile(const std::vector<MergedRecord>& merged, const std::vector<uint8_t>& now) {
    std::vector<uint8_t> bytes = JoinedRecords(merged);
    // The tail comes from the file as it is now, so what the game wrote there is kept.
    bytes.insert(bytes.end(), now.begin() + static_cast<std::ptrdiff_t>(kRecordsSize), now.end());
    return bytes;
}

bool EnemiesEdited(const std::vector<uint8_t>& read, const EnemyTable& table) {
    // The size test comes first because EnemiesFromBytes throws on a shorter file.
    return read.size() >= kRecordsSize && AnyEdited(EditedEnemies(read, table));
}
