/*
 * Reads and checks files of fixed-size records by their RecordFormat. ShapeFault decides whether a
 * length fits, RecordCount and RecordsSize do the arithmetic, and SplitRecords and JoinRecords
 * turn bytes into records and back. The record functions take plain bytes and keep no state, so
 * the format passed must be the one the bytes belong to.
 */
#include "formats/records/RecordFormat.h"

#include "errors/RunTimeError.h"

// The name must match exactly; an unknown one gives null. The pointer leads into the format's own
// fields.
const RecordField* RecordFormat::Field(std::string_view fieldName) const {
    for (const RecordField& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

int32_t HighIn(std::span<const uint8_t> record, const RecordField& field) {
    return field.HasHighFrom() ? NumberIn(record, field.highFrom) : field.high;
}

// Reads one byte at the number's offset, whatever its width, so the higher bytes have no say.
bool ToggleIsYes(std::span<const uint8_t> record, const RecordField& field) {
    return NumberIn(record, {field.number.offset, 1}) == field.yes;
}

void SetToggle(std::span<uint8_t> record, const RecordField& field, bool yes) {
    SetNumberIn(record, field.number, yes ? field.yes : 0);
}

std::string NameOf(const RecordFormat& format, std::span<const uint8_t> record) { return TextIn(record, format.name); }

// Without the check for an empty deleted name, a record with an empty name would count as deleted.
bool IsDeleted(const RecordFormat& format, std::span<const uint8_t> record) {
    return !format.deletedName.empty() && NameOf(format, record) == format.deletedName;
}

// Fifteen records of 264 bytes take 3960: as a fixed count, 3959 bytes are a fault and 4000 are
// fine. With no fixed count, 500 bytes are a fault, while 528 make two records and 0 an empty
// file.
std::optional<std::string> ShapeFault(const RecordFormat& format, size_t fileSize) {
    if (format.fixedCount > 0 && fileSize < format.fixedCount * format.recordSize)
        return "holds " + std::to_string(fileSize) + " bytes, fewer than its " + std::to_string(format.fixedCount) +
               " records";
    if (format.fixedCount == 0 && fileSize % format.recordSize != 0)
        return "ends inside a record (" + std::to_string(fileSize) + " bytes)";
    return std::nullopt;
}

// Does not check the shape: a fixed count is returned even for a file too short to hold it.
size_t RecordCount(const RecordFormat& format, size_t fileSize) {
    return format.fixedCount > 0 ? format.fixedCount : fileSize / format.recordSize;
}

size_t RecordsSize(const RecordFormat& format, size_t fileSize) {
    return RecordCount(format, fileSize) * format.recordSize;
}

SplitFile SplitRecords(const RecordFormat& format, const std::vector<uint8_t>& file) {
    if (const auto fault = ShapeFault(format, file.size()))
        throw RunTimeError(kErrorReadPastEnd, std::string(format.fileName) + " " + *fault);
    const size_t count = RecordCount(format, file.size());
    SplitFile split;
    split.records.reserve(count);
    auto at = file.begin();
    for (size_t i = 0; i < count; ++i, at += static_cast<std::ptrdiff_t>(format.recordSize))
        split.records.emplace_back(at, at + static_cast<std::ptrdiff_t>(format.recordSize));
    // The loop leaves at just behind the last record, so the rest is the tail, empty without a
    // fixed count.
    split.tail.assign(at, file.end());
    return split;
}

std::vector<uint8_t> JoinRecords(const SplitFile& file) {
    std::vector<uint8_t> bytes;
    for (const RecordBytes& record : file.records) bytes.insert(bytes.end(), record.begin(), record.end());
    bytes.insert(bytes.end(), file.tail.begin(), file.tail.end());
    return bytes;
}

// Gives indexes into records, deleted ones counted, not positions among the live.
std::vector<size_t> RecordsInPlay(const RecordFormat& format, const std::vector<RecordBytes>& records) {
    std::vector<size_t> playing;
    if (format.playing.width == 0) return playing;
    for (size_t i = 0; i < records.size(); ++i)
        if (!IsDeleted(format, records[i]) && NumberIn(records[i], format.playing) != 0) playing.push_back(i);
    return playing;
}
