/*
 * Turns each entry of an import into the change of one record, and throws at the first entry that
 * does not fit. MatchedChange finds the record index, through Numbered when entries go by number
 * and through FoundByName when they go by name, then compares the name held in the raw bytes
 * through CheckName. MatchedChanges collects the results and refuses a record reached twice. The
 * record file is only read here, so the caller gets either the full list or a CommandError.
 */
#include "cli/ImportMatch.h"

#include <set>

#include "cli/CommandError.h"
#include "cli/Cp437Text.h"

namespace {

// Exactly, colour codes and case and all: both names are CP437.
void CheckName(const RecordFile& file, size_t index, const std::string& given, const ImportEntry& entry,
               const std::string& whose) {
    const std::string now = NameOf(*file.kind->format, file.records[index]);
    if (given == now) return;
    throw CommandError(entry.where + ": record " + std::to_string(index + 1) + " holds " + Utf8FromCp437(now) +
                       " now, not " + Utf8FromCp437(given) + whose + "; nothing written");
}

std::string Place(const Json& position) { return position.is_null() ? "deleted" : "at position " + position.dump(); }

size_t Numbered(const RecordFile& file, const ImportEntry& entry) {
    if (!entry.record) throw CommandError(entry.where + ": no \"record\" number, or --by-name to patch by name");
    const int64_t n = *entry.record;
    // Entries count records from 1 and the vector from 0: in a file of 150 records, 150 passes and
    // becomes index 149. The range is tested on the signed number, because 0 or a negative one
    // would turn into a huge index once cast to size_t.
    if (n < 1 || n > static_cast<int64_t>(file.records.size()))
        throw CommandError(entry.where + ": record " + std::to_string(n) + " is not in " + file.kind->fileName +
                           ", which holds " + std::to_string(file.records.size()));
    const auto index = static_cast<size_t>(n - 1);
    if (entry.name) {
        std::string name;
        // The conversion error alone would not say which record or field the text came from, so
        // both are put before it.
        try {
            name = Cp437FromUtf8(*entry.name);
        } catch (const CommandError& e) {
            throw CommandError(entry.where + ": " + file.Describe(index) + ": " + file.kind->NameField().name + ": " +
                               e.what());
        }
        CheckName(file, index, name, entry, "");
    }
    if (entry.position) {
        const std::optional<int> now = file.PositionOf(index);
        // A record without a position is compared as JSON null, so an entry that gives null for
        // its position matches only while the record still has none.
        const Json place = now ? Json(*now) : Json(nullptr);
        if (*entry.position != place)
            throw CommandError(entry.where + ": record " + std::to_string(n) + " is " + Place(place) + " now, not " +
                               Place(*entry.position) + "; nothing written");
    }
    return index;
}

size_t FoundByName(const RecordFile& file, const ImportEntry& entry, std::vector<std::string>& notes) {
    const RecordKind& kind = *file.kind;
    if (!entry.name)
        throw CommandError(entry.where + ": no " + kind.NameField().name + ", so nothing tells which " + kind.what +
                           " it patches");
    size_t index = 0;
    try {
        index = file.FindNamed(*entry.name, "import them by record, with raw");
    } catch (const CommandError& e) {
        throw CommandError(entry.where + ": " + e.what());
    }
    // The name decides here: a differing record number is only noted, and the change still goes to
    // the record that was found.
    if (entry.record && *entry.record != static_cast<int64_t>(index + 1))
        notes.push_back(entry.where + ": " + kind.NameOf(file.records[index]) + " is record " +
                        std::to_string(index + 1) + " now, not " + std::to_string(*entry.record));
    return index;
}

RecordChange MatchedChange(const RecordFile& file, const ImportEntry& entry, bool byName,
                           std::vector<std::string>& notes) {
    const size_t index = byName ? FoundByName(file, entry, notes) : Numbered(file, entry);
    // Raw bytes are checked in both modes, so a by-name entry whose raw holds another name is
    // refused too. Without raw, only by-name entries may pass.
    if (entry.raw)
        CheckName(file, index, NameOf(*file.kind->format, *entry.raw), entry, " (the name in raw)");
    else if (!byName)
        throw CommandError(entry.where + ": record " + std::to_string(index + 1) +
                           ": no raw bytes, so nothing tells what it was made from; export again, or --by-name to "
                           "patch by name");
    return {index, entry.raw, entry.values, entry.deleted};
}

}  // namespace

std::vector<RecordChange> MatchedChanges(const RecordFile& file, const std::vector<ImportEntry>& entries, bool byName,
                                         std::vector<std::string>& notes) {
    std::vector<RecordChange> changes;
    std::set<size_t> seen;
    for (const ImportEntry& entry : entries) {
        changes.push_back(MatchedChange(file, entry, byName, notes));
        // The test is on the index found, not on what the entry gave, so it also catches two
        // by-name entries that lead to one record.
        if (!seen.insert(changes.back().index).second)
            throw CommandError("record " + std::to_string(changes.back().index + 1) + " is given twice");
    }
    return changes;
}
