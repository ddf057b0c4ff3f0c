#pragma once
// A file of fixed records read for a command: every record of it, deleted
// players included, so that an export holds every byte of the file.
#include <optional>
#include <string>
#include <vector>

#include "cli/RecordKind.h"

struct RecordFile {
    RecordFile() = default;
    // The records view read's bytes: moved, never copied.
    RecordFile(RecordFile&&) = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    const RecordKind* kind = nullptr;
    std::string path;
    std::vector<uint8_t> read;                  // the file as it was read
    std::vector<RecordView> records;            // in file order, inside read
    std::vector<std::optional<int>> positions;  // each record's, counted once at the read

    // A live player's place among the live players.
    std::optional<int> PositionOf(size_t index) const;
    // "record 3 (Bob)", numbered from 1 in file order.
    std::string Describe(size_t index) const;
    // A player by position or Handle, a monster by number or name (colour
    // codes left out, case ignored). CommandError when none or several match.
    size_t Find(const std::string& id) const;
    // The one live record of that name, found as Find finds it; CommandError
    // naming them when none or several are, the latter ending in `several`.
    size_t FindNamed(const std::string& name, const std::string& several) const;
};

// Reads the kind's file in the LORD directory. CommandError when it is
// missing or not whole records (VEX check tells more).
RecordFile ReadRecordFile(const RecordKind& kind);
// The file at path as read: the bytes given. CommandError as ReadRecordFile.
RecordFile RecordFileOf(const RecordKind& kind, std::string path, std::vector<uint8_t> bytes);

// What an export holds of each record: its number ("record", from 1 in
// file order), a player's position (null when deleted) and "deleted", its
// fields, and its bytes as a hex string ("raw").
std::vector<std::string> ExportColumns(const RecordKind& kind);
// One record's values under ExportColumns.
std::vector<Json> ExportValues(const RecordFile& file, size_t index);

std::string HexOf(RecordView bytes);
RecordBytes BytesOfHex(const std::string& hex, size_t size);
