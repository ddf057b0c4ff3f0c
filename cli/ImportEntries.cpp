/*
 * Reads an export back into entries, one for each record, without matching them to the file. JSON
 * and CSV are first brought to the same shape, a list of (name, value) pairs, and EntryOf sorts
 * these into the parts of an ImportEntry. The record number, raw bytes, position, deletion mark
 * and name are parsed here; other fields keep the value as given, for the user of the entry to
 * parse. Faults surface as CommandError with the entry's place in front.
 */
#include "cli/ImportEntries.h"

#include <sstream>

#include "cli/CommandError.h"
#include "cli/CsvText.h"
#include "cli/FieldValues.h"
#include "cli/RecordFile.h"

namespace {

// The keys of an export that are no field.
constexpr std::string_view kRecordKey = "record";
constexpr std::string_view kRawKey = "raw";
// This key and the next are special only for a format with positions; for other kinds EntryOf
// looks them up as field names.
constexpr std::string_view kPositionKey = "position";
constexpr std::string_view kDeletedKey = "deleted";

// A deleted player's position: null in JSON, an empty cell in CSV.
Json ParsePosition(const Json& given) {
    if (given.is_null() || (given.is_string() && given.get<std::string>().empty())) return nullptr;
    return ParseNumber(given);
}

// A record's fields given as (name, value) pairs.
ImportEntry EntryOf(const RecordKind& kind, const std::vector<std::pair<std::string, Json>>& given,
                    const std::string& where) {
    ImportEntry entry{where, {}, {}, {}, {}, {}, {}};
    // The record number is read in a pass of its own, so that a fault in any other key can name
    // the record wherever the number stands among the pairs.
    for (const auto& [name, value] : given) {
        if (name != kRecordKey) continue;
        try {
            entry.record = ParseNumber(value).get<int64_t>();
        } catch (const CommandError& e) {
            throw CommandError(where + ": record: " + e.what());
        }
    }
    // Gives, for example, "entry 3: record 7", or just "entry 3" when no number was given.
    const std::string named = where + (entry.record ? ": record " + std::to_string(*entry.record) : "");
    const CommandField& nameField = kind.NameField();
    for (const auto& [name, value] : given) {
        const std::string at = named + ": " + name + ": ";
        try {
            if (name == kRecordKey) continue;
            if (name == kRawKey) {
                // The record size goes along because the hex has to stand for one whole record.
                entry.raw = BytesOfHex(ParseText(value).get<std::string>(), kind.format->recordSize);
            } else if (kind.format->positions && name == kDeletedKey) {
                entry.deleted = ParseYesNo(value).get<bool>();
            } else if (kind.format->positions && name == kPositionKey) {
                entry.position = ParsePosition(value);
            } else if (const CommandField& field = FieldNamed(kind, name); &field == &nameField) {
                entry.name = field.parse(value).get<std::string>();
            } else {
                entry.values.push_back({&field, value});
            }
        } catch (const CommandError& e) {
            throw CommandError(at + e.what());
        }
    }
    return entry;
}

// A list of records, or records one after another: NDJSON, or the one
// object show prints.
Json JsonRecords(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Anything that does not start with a brace is parsed as one JSON value. Empty text goes the
    // same way, and the parser's exception becomes a CommandError in JsonEntries.
    if (first == std::string_view::npos || text[first] != '{') return Json::parse(text);
    Json all = Json::array();
    std::istringstream in{std::string(text)};
    // Blanks are skipped before the test for the end, or a line end behind the last record would
    // be read as one more record and fail.
    while (!(in >> std::ws).eof()) {
        Json record;
        in >> record;
        all.push_back(std::move(record));
    }
    return all;
}

std::vector<ImportEntry> JsonEntries(const RecordKind& kind, std::string_view text) {
    Json all;
    try {
        all = JsonRecords(text);
    } catch (const Json::exception& e) {
        throw CommandError(std::string("not JSON: ") + e.what());
    }
    // Valid JSON may still be a lone number or text, which has no entries to walk.
    if (!all.is_array()) throw CommandError("the JSON is not a list of records, as an export writes it");
    std::vector<ImportEntry> entries;
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string where = "entry " + std::to_string(i + 1);
        if (!all[i].is_object()) throw CommandError(where + " of the list is not a record");
        std::vector<std::pair<std::string, Json>> given;
        for (const auto& [name, value] : all[i].items()) given.emplace_back(name, value);
        entries.push_back(EntryOf(kind, given, where));
    }
    return entries;
}

std::vector<ImportEntry> CsvEntries(const RecordKind& kind, std::string_view text) {
    const std::vector<CsvRow> rows = CsvRows(text);
    if (rows.empty()) throw CommandError("the CSV has no header row");
    std::vector<ImportEntry> entries;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::string where = "CSV line " + std::to_string(r + 1);
        // Cells find their field by column alone, so a row of another width could put values under
        // the wrong names or reach past the header.
        if (rows[r].size() != rows[0].size())
            throw CommandError(where + " has " + std::to_string(rows[r].size()) + " cells, the header " +
                               std::to_string(rows[0].size()));
        std::vector<std::pair<std::string, Json>> given;
        // Every cell becomes a JSON string, numbers too; the Parse functions accept numbers and
        // yes or no in that form.
        for (size_t c = 0; c < rows[r].size(); ++c) given.emplace_back(rows[0][c], Json(rows[r][c]));
        entries.push_back(EntryOf(kind, given, where));
    }
    return entries;
}

}  // namespace

bool IsCsvExport(std::string_view text, const std::string& format) {
    // A format given decides without a look at the text, and anything but "csv" means JSON.
    if (!format.empty()) return format == "csv";
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank text counts as CSV, as does any text that opens with neither a bracket nor a brace.
    return first == std::string_view::npos || (text[first] != '[' && text[first] != '{');
}

std::vector<ImportEntry> ImportEntries(const RecordKind& kind, std::string_view text, bool csv) {
    return csv ? CsvEntries(kind, text) : JsonEntries(kind, text);
}
