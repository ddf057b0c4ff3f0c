#include "cli/RecordEdits.h"

#include <set>

#include "cli/CommandError.h"
#include "cli/CsvText.h"
#include "cli/FieldValues.h"

namespace {

// The keys of an export that are no field.
constexpr std::string_view kRecordKey = "record";
constexpr std::string_view kRawKey = "raw";
constexpr std::string_view kPositionKey = "position";
constexpr std::string_view kDeletedKey = "deleted";

const CommandField& FieldNamed(const RecordKind& kind, std::string_view name) {
    if (const CommandField* field = kind.Field(name)) return *field;
    throw CommandError("no field \"" + std::string(name) + "\" in " + kind.fileName + " (" + kind.command +
                       " show lists them)");
}

// A record's fields given as (name, value) pairs.
RecordChange ChangeOf(const RecordFile& file, const std::vector<std::pair<std::string, Json>>& given,
                      const std::string& where) {
    RecordChange change;
    const Json* number = nullptr;
    for (const auto& [name, value] : given)
        if (name == kRecordKey) number = &value;
    if (!number) throw CommandError(where + ": no \"record\" number");
    Json index;
    try {
        index = ParseNumber(*number);
    } catch (const CommandError& e) {
        throw CommandError(where + ": record: " + e.what());
    }
    const int64_t n = index.get<int64_t>();
    if (n < 1 || n > static_cast<int64_t>(file.records.size()))
        throw CommandError(where + ": record " + std::to_string(n) + " is not in " + file.kind->fileName +
                           ", which holds " + std::to_string(file.records.size()));
    change.index = static_cast<size_t>(n - 1);
    const std::string named = "record " + std::to_string(n);
    for (const auto& [name, value] : given) {
        const std::string at = named + ": " + name + ": ";
        try {
            if (name == kRecordKey) continue;
            if (name == kRawKey) {
                change.base = BytesOfHex(ParseText(value).get<std::string>(), file.kind->format->recordSize);
            } else if (file.kind->format->positions && name == kDeletedKey) {
                change.deleted = ParseYesNo(value).get<bool>();
            } else if (file.kind->format->positions && name == kPositionKey) {
                continue;  // follows from the deleted records before it
            } else {
                change.values.push_back({&FieldNamed(*file.kind, name), value});
            }
        } catch (const CommandError& e) {
            throw CommandError(at + e.what());
        }
    }
    return change;
}

std::vector<RecordChange> JsonChanges(const RecordFile& file, std::string_view text) {
    Json all;
    try {
        all = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw CommandError(std::string("not JSON: ") + e.what());
    }
    if (!all.is_array()) throw CommandError("the JSON is not a list of records, as an export writes it");
    std::vector<RecordChange> changes;
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string where = "entry " + std::to_string(i + 1);
        if (!all[i].is_object()) throw CommandError(where + " of the list is not a record");
        std::vector<std::pair<std::string, Json>> given;
        for (const auto& [name, value] : all[i].items()) given.emplace_back(name, value);
        changes.push_back(ChangeOf(file, given, where));
    }
    return changes;
}

std::vector<RecordChange> CsvChanges(const RecordFile& file, std::string_view text) {
    const std::vector<CsvRow> rows = CsvRows(text);
    if (rows.empty()) throw CommandError("the CSV has no header row");
    std::vector<RecordChange> changes;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::string where = "CSV line " + std::to_string(r + 1);
        if (rows[r].size() != rows[0].size())
            throw CommandError(where + " has " + std::to_string(rows[r].size()) + " cells, the header " +
                               std::to_string(rows[0].size()));
        std::vector<std::pair<std::string, Json>> given;
        for (size_t c = 0; c < rows[r].size(); ++c) given.emplace_back(rows[0][c], Json(rows[r][c]));
        changes.push_back(ChangeOf(file, given, where));
    }
    return changes;
}

}  // namespace

std::vector<FieldValue> FieldValuesOf(const RecordKind& kind, const std::vector<std::string>& words) {
    std::vector<FieldValue> values;
    for (const std::string& word : words) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw CommandError("\"" + word + "\" is not FIELD=VALUE (a field's name, \"=\" and its new value)");
        values.push_back({&FieldNamed(kind, word.substr(0, equals)), Json(word.substr(equals + 1))});
    }
    return values;
}

std::vector<RecordChange> ImportedChanges(const RecordFile& file, std::string_view text, bool csv) {
    std::vector<RecordChange> changes = csv ? CsvChanges(file, text) : JsonChanges(file, text);
    std::set<size_t> seen;
    for (const RecordChange& change : changes)
        if (!seen.insert(change.index).second)
            throw CommandError("record " + std::to_string(change.index + 1) + " is given twice");
    return changes;
}

std::vector<EditedRecord> AppliedChanges(const RecordFile& file, const std::vector<RecordChange>& changes,
                                         std::vector<std::string>& notes, bool overGame) {
    std::vector<EditedRecord> edited;
    for (const RecordBytes& record : file.records) edited.push_back({record, record, false});
    for (const RecordChange& change : changes) {
        EditedRecord& record = edited[change.index];
        RecordBytes mine = change.base.value_or(record.base);
        if (!overGame) record.base = mine;
        const std::string where = "record " + std::to_string(change.index + 1) + " (" + file.kind->NameOf(mine) + ")";
        if ((change.deleted && *change.deleted != file.kind->Deleted(mine)) ||
            file.kind->Deleted(mine) != file.kind->Deleted(record.base))
            throw CommandError(where +
                               ": deleted: deleting or bringing back a player moves every later player's "
                               "position; do it in the player editor");
        // In the kind's order, so that a bound set in the same change holds.
        for (const CommandField& field : file.kind->fields) {
            for (const FieldValue& given : change.values) {
                if (given.field != &field) continue;
                try {
                    const Json value = field.parse(given.value);
                    if (value == field.get(mine)) continue;
                    if (const std::optional<std::string> note = field.set(mine, value))
                        notes.push_back(where + ": " + field.name + ": " + *note);
                } catch (const CommandError& e) {
                    throw CommandError(where + ": " + field.name + ": " + e.what());
                }
            }
        }
        record.edited = mine != record.base;
        record.mine = std::move(mine);
    }
    return edited;
}
