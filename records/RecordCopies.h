#pragma once
// A file's own records (PlayerRecord, EnemyRecord) as the plain bytes the
// record editor holds, and back, for the calls that take the file's own.
#include <algorithm>
#include <vector>

#include "formats/records/RecordFormat.h"

template <class Record>
std::vector<RecordBytes> BytesOfRecords(const std::vector<Record>& records) {
    std::vector<RecordBytes> bytes;
    bytes.reserve(records.size());
    for (const Record& record : records) bytes.emplace_back(record.bytes.begin(), record.bytes.end());
    return bytes;
}

template <class Record>
std::vector<Record> RecordsOfBytes(const std::vector<RecordBytes>& bytes) {
    std::vector<Record> records(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) std::copy_n(bytes[i].begin(), Record::kSize, records[i].bytes.begin());
    return records;
}
