/*
 * Splits the monster file's bytes into fixed-size records plus a tail and joins them again in the
 * same order, so loading and then saving an unedited table yields the same bytes.
 */
#include "formats/enemies/EnemyFile.h"

#include <algorithm>

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"

namespace {

constexpr size_t kRecordsSize = static_cast<size_t>(kEnemyCount) * EnemyRecord::kSize;

}  // namespace

EnemyTable EnemiesFromBytes(const std::vector<uint8_t>& file) {
    // 131 records of 239 bytes make 31309 bytes; the copies below check no bounds, so a shorter
    // file has to stop here.
    if (file.size() < kRecordsSize)
        throw RunTimeError(kErrorReadPastEnd, std::string(kEnemyFileName) + " holds " + std::to_string(file.size()) +
                                                  " bytes, less than " + std::to_string(kEnemyCount) + " monsters");
    EnemyTable table;
    table.records.resize(kEnemyCount);
    auto at = file.begin();
    for (EnemyRecord& record : table.records) {
        std::copy_n(at, EnemyRecord::kSize, record.bytes.begin());
        at += EnemyRecord::kSize;
    }
    // at now stands behind the last record; a file of exactly 31309 bytes gives an empty tail.
    table.tail.assign(at, file.end());
    return table;
}

std::vector<uint8_t> EnemyFileBytes(const EnemyTable& table) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kRecordsSize + table.tail.size());
    for (const EnemyRecord& record : table.records) bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
    bytes.insert(bytes.end(), table.tail.begin(), table.tail.end());
    return bytes;
}

EnemyTableLoad LoadEnemyTable(const std::string& path) {
    EnemyTableLoad load;
    // A missing file leaves present false and records empty, so a caller has to check present
    // before indexing a monster.
    if (!FileTools::Exists(path)) return load;
    load.file = ReadWholeFile(path, kEnemyFileLimit);
    load.table = EnemiesFromBytes(load.file);
    load.present = true;
    return load;
}

void SaveEnemyTable(const StateFolder& state, const std::string& path, const EnemyTable& table) {
    ReplaceFile(state, path, EnemyFileBytes(table));
}
