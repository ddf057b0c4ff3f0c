#pragma once
// The entries of an import as the sysop hands them back: what each says it
// was made from and what it changes, not yet matched to a record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/RecordEdits.h"

struct ImportEntry {
    std::string where;                // "entry 3", "CSV line 4"
    std::optional<int64_t> record;    // from 1, in file order, as the export numbered it
    std::optional<Json> position;     // PLAYER.DAT: a number, or null for a deleted player
    std::optional<std::string> name;  // the name field as given, UTF-8, colour codes and all
    std::optional<RecordBytes> raw;   // the bytes it was made from
    std::vector<FieldValue> values;   // every other field given
    std::optional<bool> deleted;
};

// Whether the export is CSV: as format ("json", "csv") says, else told from
// its first character.
bool IsCsvExport(std::string_view text, const std::string& format);
// The entries of an export, as JSON (an array of records, or records one
// after another as NDJSON holds them) or CSV (a header
// row of field names, then one row per record). CommandError naming the
// entry and the field of the first fault.
std::vector<ImportEntry> ImportEntries(const RecordKind& kind, std::string_view text, bool csv);
