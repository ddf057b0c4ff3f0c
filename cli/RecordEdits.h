#pragma once
// What a set or an import makes of the records read: for every record of
// the file, the version it started from and the version it becomes.
#include <string>
#include <string_view>
#include <vector>

#include "cli/RecordFile.h"

// "Pocket Gold=500" and the like, in the order given.
struct FieldValue {
    const CommandField* field;
    Json value;
};

struct RecordChange {
    size_t index = 0;                 // in file order
    std::optional<RecordBytes> base;  // the record's bytes as exported ("raw"); none: as read now
    std::vector<FieldValue> values;
    std::optional<bool> deleted;  // as an export says; a change of it is refused
};

// The field of that name; CommandError naming the command that lists them.
const CommandField& FieldNamed(const RecordKind& kind, std::string_view name);
// Parses "FIELD=VALUE" words for a set. CommandError naming the word.
std::vector<FieldValue> FieldValuesOf(const RecordKind& kind, const std::vector<std::string>& words);

struct ApplyRules {
    // A change's raw bytes are what it was made from, so the game's writes
    // since are merged; overGame makes them the sysop's version instead (a
    // backup put back).
    bool overGame = false;
    // A value the field would clamp or cut is refused instead.
    bool strict = false;
};
// Every record of the file with the changes applied as the editor's edits
// of those fields would apply them. Notes of clamped and cut values go to
// notes; CommandError naming record and field of the first fault.
std::vector<EditedRecord> AppliedChanges(const RecordFile& file, const std::vector<RecordChange>& changes,
                                         std::vector<std::string>& notes, ApplyRules rules = {});
