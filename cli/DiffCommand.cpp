/*
 * Lists where a record file as it is now differs from one other side, either a kept version or an
 * export. FromVersion and FromExport both turn their source into an OtherFile, keyed by place in
 * file order, so Diff can walk the file's records without caring where the other side came from.
 * Differences compares one pair of records field by field; Diff then adds rows for deletion, for
 * bytes no field shows, for records on one side only and for bytes behind the records.
 * AddDiffCommand ties this to the command line.
 */
#include "cli/DiffCommand.h"

#include <iostream>
#include <map>
#include <memory>

#include "cli/CommandError.h"
#include "cli/FieldChanges.h"
#include "cli/ImportEntries.h"
#include "cli/Output.h"
#include "cli/RecordFile.h"
#include "cli/Told.h"
#include "cli/VersionCommands.h"

namespace {

// An export of a large PLAYER.DAT in JSON, and room to spare.
constexpr size_t kExportLimit = 64 << 20;

struct DiffOptions {
    std::string file;
    // 0 stands for no --version given; the option's check refuses 0 and below, so the two cannot
    // be confused.
    int version = 0;
    std::string format;
    std::string exportFormat;
};

// A record as the export or the version holds it: its bytes where they are
// there, and the fields an export gives, which stand over the bytes.
struct OtherRecord {
    // Empty when the export entry gives no raw bytes; the deletion and raw comparisons are then
    // skipped for this record.
    std::optional<RecordBytes> bytes;
    std::vector<FieldValue> given;
};

// Every record of the other side, by its place in file order. whole: it
// holds every record it had, so records the file has beyond it are new.
struct OtherFile {
    std::string label;   // "export", "version 2"
    std::string column;  // "Export", "Version 2"
    std::map<size_t, OtherRecord> records;
    bool whole = true;
    std::optional<std::vector<uint8_t>> tail;  // what follows the records; an export holds none
};

// Fills in bytes alone and no given values, so Differences reads each field of the version from
// its record. The version's tail is kept for the comparison Diff makes last.
OtherFile FromVersion(const RecordKind& kind, const StateFolder& state, int number) {
    const KeptVersion version = NumberedVersion(state, kind.fileName, number);
    OtherFile other{"version " + std::to_string(number), "Version " + std::to_string(number), {}, true, std::nullopt};
    const SplitFile split = SplitRecords(*kind.format, VersionBytes(state, version));
    for (size_t i = 0; i < split.records.size(); ++i) other.records[i].bytes = split.records[i];
    other.tail = split.tail;
    return other;
}

// Places each entry by its own record number, not by its order in the export, so a sorted or
// shortened export still lines up with the file.
OtherFile FromExport(const RecordKind& kind, const DiffOptions& options) {
    const std::string text = InputText(options.file, kExportLimit);
    OtherFile other{"export", "Export", {}, true, std::nullopt};
    for (const ImportEntry& entry : ImportEntries(kind, text, IsCsvExport(text, options.exportFormat))) {
        if (!entry.record || *entry.record < 1)
            throw CommandError(entry.where + ": no record number, which diff compares by; an export has one");
        // Exports number records from 1 and the map counts from 0: record 3 becomes index 2.
        const auto index = static_cast<size_t>(*entry.record - 1);
        if (other.records.contains(index))
            throw CommandError(entry.where + ": record " + std::to_string(*entry.record) + " is in the export twice");
        OtherRecord& record = other.records[index];
        record.bytes = entry.raw;
        record.given = entry.values;
        // ImportEntries keeps the name apart from the other values, so it is put back among them
        // here, or a changed name would go unnoticed.
        if (entry.name) record.given.push_back({&kind.NameField(), *entry.name});
    }
    // The map is sorted and its keys are distinct, so last index + 1 equals the count only when
    // there is no gap. Records 1, 2 and 4 give 3 + 1 against 3 entries: not whole. An empty export
    // is not whole either.
    other.whole = !other.records.empty() && other.records.rbegin()->first + 1 == other.records.size();
    return other;
}

// The fields that differ, each once: given values over the bytes' own.
std::vector<FieldChange> Differences(const RecordKind& kind, const RecordBytes& now, const OtherRecord& other) {
    std::vector<FieldChange> changes;
    for (const CommandField& field : kind.fields) {
        std::optional<Json> theirs;
        if (other.bytes) theirs = field.get(*other.bytes);
        for (const FieldValue& value : other.given) {
            if (value.field != &field) continue;
            try {
                // What an export gives is still unparsed, and a CSV cell is a string even for a
                // number, so it goes through the field's own parse before it is compared with what
                // get returns.
                theirs = field.parse(value.value);
            } catch (const CommandError& e) {
                throw CommandError(field.name + ": " + e.what());
            }
        }
        Json mine = field.get(now);
        // theirs stays empty when the other side has neither bytes nor a value for the field; such
        // a field is left out, not shown as a change.
        if (theirs && *theirs != mine) changes.push_back({&field, std::move(mine), std::move(*theirs)});
    }
    return changes;
}

int Diff(const RecordKind& kind, const StateFolder& state, const DiffOptions& options) {
    // Both sides of the comparison are true when neither source is given and both are false when
    // both are, so exactly one gets through.
    if (options.file.empty() == (options.version == 0))
        throw CommandError("diff compares with an export (FILE) or a kept version (--version N): give one");
    const RecordFile file = ReadRecordFile(kind);
    const OtherFile other = options.version > 0 ? FromVersion(kind, state, options.version) : FromExport(kind, options);
    std::vector<std::vector<Json>> rows;
    auto row = [&rows](size_t index, const std::string& name, const std::string& field, Json now, Json then) {
        rows.push_back({index + 1, name, field, std::move(now), std::move(then)});
    };
    for (size_t i = 0; i < file.records.size(); ++i) {
        const RecordBytes now(file.records[i].begin(), file.records[i].end());
        const auto found = other.records.find(i);
        if (found == other.records.end()) {
            // A record missing from a partial export says nothing about the file, so it is a
            // difference only when the other side is whole.
            if (other.whole) row(i, kind.NameOf(now), "(record)", "there", "not there");
            continue;
        }
        std::vector<FieldChange> changes;
        try {
            changes = Differences(kind, now, found->second);
        } catch (const CommandError& e) {
            throw CommandError("record " + std::to_string(i + 1) + ": " + e.what());
        }
        // The values are moved out of the changes, but the vector keeps its size, so the empty
        // test further down still holds.
        for (FieldChange& change : changes)
            row(i, kind.NameOf(now), change.field->name, std::move(change.before), std::move(change.after));
        if (kind.format->positions && found->second.bytes && kind.Deleted(now) != kind.Deleted(*found->second.bytes))
            row(i, kind.NameOf(now), "(deleted)", kind.Deleted(now), kind.Deleted(*found->second.bytes));
        // Last resort for a pair whose fields all agree while their bytes do not; without it the
        // record would pass as equal.
        if (changes.empty() && found->second.bytes && *found->second.bytes != now)
            row(i, kind.NameOf(now), "(raw)", "bytes that no field shows", "differ");
    }
    for (const auto& [index, record] : other.records) {
        // Indexes within the file were handled in the loop above; what is left lies beyond its
        // end.
        if (index < file.records.size()) continue;
        row(index, record.bytes ? kind.NameOf(*record.bytes) : "", "(record)", "not there", "there");
    }
    // Shown as raw shows a record's bytes.
    if (const std::vector<uint8_t> tail = SplitRecords(*kind.format, file.read).tail; other.tail && *other.tail != tail)
        rows.push_back({nullptr, "", "(bytes behind the records)", HexOf(tail), HexOf(*other.tail)});
    const OutputFormat format = OutputFormatNamed(options.format);
    // Only the table gets a sentence; the other formats go through PrintRows even with no rows, so
    // a program reading them does not meet prose.
    if (rows.empty() && format == OutputFormat::Table) {
        PrintLine(std::cout, kind.fileName + ": no differences from the " + other.label);
        return 0;
    }
    PrintRows(format, {"Record", kind.NameField().name, "Field", "Now", other.column}, rows, std::cout);
    return 0;
}

}  // namespace

void AddDiffCommand(CLI::App& group, const RecordKind& kind, CommandRun& run) {
    // The options are bound by reference and filled after this function has returned, so they are
    // shared with the callback, whose copy keeps them alive. kind is captured by reference and
    // must outlive the command.
    auto options = std::make_shared<DiffOptions>();
    CLI::App* diff = group.add_subcommand(
        "diff", "What differs, field by field, between " + kind.fileName + " now and an export or a kept version");
    diff->add_option("FILE", options->file, "an export (JSON or CSV, as export writes it); - for standard input");
    diff->add_option("--version", options->version, "the kept version N, as versions numbers them (1 is the newest)")
        ->check(CLI::PositiveNumber);
    AddFormatOption(diff, options->format, ListFormats());
    diff->add_option("--export-format", options->exportFormat, "json or csv (told from the text when not given)")
        ->check(CLI::IsMember({"json", "csv"}));
    WhenChosen(diff, run,
               [&kind, options](const ProgramFolders& folders) { return Diff(kind, folders.state, *options); });
}
