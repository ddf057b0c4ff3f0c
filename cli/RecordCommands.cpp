#include "cli/RecordCommands.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "cli/CommandError.h"
#include "cli/ImportMatch.h"
#include "cli/Output.h"
#include "cli/RecordEdits.h"
#include "cli/RecordFile.h"
#include "cli/RecordSave.h"
#include "cli/Told.h"

namespace {

// An export of a large PLAYER.DAT in JSON, and room to spare.
constexpr size_t kImportLimit = 64 << 20;

struct Options {
    std::string format;
    std::string id;
    std::vector<std::string> words;
    std::string file;
    bool dryRun = false;
    bool asExported = false;
    bool byName = false;
};

std::vector<std::string> ListColumns(const RecordKind& kind) {
    std::vector<std::string> columns{kind.format->positions ? "Position" : "Number",
                                     kind.format->positions ? "Handle" : "Name"};
    columns.insert(columns.end(), kind.listed.begin(), kind.listed.end());
    if (kind.format->positions) columns.emplace_back("Deleted");
    return columns;
}

int List(const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    std::vector<std::vector<Json>> rows;
    for (size_t i = 0; i < file.records.size(); ++i) {
        const std::optional<int> position = file.PositionOf(i);
        std::vector<Json> row{kind.format->positions ? (position ? Json(*position) : Json(nullptr)) : Json(i + 1),
                              kind.NameOf(file.records[i])};
        for (const std::string& name : kind.listed) row.push_back(kind.Field(name)->get(file.records[i]));
        if (kind.format->positions) row.emplace_back(!position.has_value());
        rows.push_back(std::move(row));
    }
    PrintRows(OutputFormatNamed(options.format), ListColumns(kind), rows, std::cout);
    return 0;
}

void PrintRecords(const RecordFile& file, const std::vector<size_t>& indexes, OutputFormat format, std::ostream& out) {
    std::vector<std::string> columns;
    std::vector<std::vector<Json>> rows;
    for (const size_t i : indexes) {
        const Json record = RecordJson(file, i);
        columns.clear();
        std::vector<Json> row;
        for (const auto& [key, value] : record.items()) {
            columns.push_back(key);
            row.push_back(value);
        }
        rows.push_back(std::move(row));
    }
    PrintRows(format, columns, rows, out);
}

int Show(const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    const size_t index = file.Find(options.id);
    const OutputFormat format = OutputFormatNamed(options.format);
    if (format != OutputFormat::Table) {
        PrintRecords(file, {index}, format, std::cout);
        return 0;
    }
    // One field a line, as the editor's screen lists them.
    std::vector<std::vector<Json>> rows;
    const Json record = RecordJson(file, index);
    for (const auto& [key, value] : record.items()) rows.push_back({key + ":", value});
    PrintRows(format, {"Field", "Value"}, rows, std::cout);
    return 0;
}

void PrintNotes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) Tell(note);
}

int Set(const StateFolder& state, const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    RecordChange change{file.Find(options.id), std::nullopt, FieldValuesOf(kind, options.words), std::nullopt};
    std::vector<std::string> notes;
    const std::vector<EditedRecord> edited = AppliedChanges(file, {change}, notes);
    PrintNotes(notes);
    SaveRecordEdits(state, file, edited, options.dryRun, std::cout);
    return 0;
}

int Export(const StateFolder& state, const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    std::vector<size_t> all(file.records.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::ostringstream text;
    PrintRecords(file, all, options.format == "csv" ? OutputFormat::Csv : OutputFormat::Json, text);
    OutputText(state, options.file, text.str());
    return 0;
}

int Import(const StateFolder& state, const RecordKind& kind, const Options& options) {
    const std::string text = InputText(options.file, kImportLimit);
    const RecordFile file = ReadRecordFile(kind);
    const size_t first = text.find_first_not_of(" \t\r\n");
    const bool csv = options.format.empty() ? first == std::string::npos || (text[first] != '[' && text[first] != '{')
                                            : options.format == "csv";
    std::vector<std::string> notes;
    const std::vector<RecordChange> changes =
        MatchedChanges(file, ImportEntries(kind, text, csv), options.byName, notes);
    const std::vector<EditedRecord> edited = AppliedChanges(file, changes, notes, options.asExported);
    PrintNotes(notes);
    SaveRecordEdits(state, file, edited, options.dryRun, std::cout);
    return 0;
}

void AddFormat(CLI::App* command, Options& options, const std::vector<std::string>& formats, const std::string& help) {
    command->add_option("--format", options.format, help)->check(CLI::IsMember(formats));
}

}  // namespace

void AddRecordCommands(CLI::App& app, const RecordKind& kind, const std::string& what, CommandRun& run) {
    auto options = std::make_shared<Options>();
    CLI::App* group =
        app.add_subcommand(kind.command, "List, show, change, export and import " + what + " (" + kind.fileName + ")");
    group->require_subcommand(1);
    const std::string id = kind.format->positions ? "NAME|POSITION" : "NAME|NUMBER";
    const std::string idHelp = kind.format->positions ? "a player's Handle or position (from 0, as in list)"
                                                      : "a monster's name or number (1 to 131)";

    CLI::App* list = group->add_subcommand("list", "One line for each record");
    AddFormat(list, *options, {"table", "csv", "json"}, "table (the default), csv or json");
    WhenChosen(list, run, [&kind, options](const ProgramFolders&) { return List(kind, *options); });

    CLI::App* show = group->add_subcommand("show", "Every field of one record, and its bytes (raw)");
    show->add_option(id, options->id, idHelp)->required();
    AddFormat(show, *options, {"table", "csv", "json"}, "table (the default), csv or json");
    WhenChosen(show, run, [&kind, options](const ProgramFolders&) { return Show(kind, *options); });

    CLI::App* set = group->add_subcommand("set", "Change fields of one record as the editor does, within its bounds");
    set->add_option(id, options->id, idHelp)->required();
    set->add_option("FIELD=VALUE", options->words, "a field by its name in the editor and its new value")->required();
    set->add_flag("--dry-run", options->dryRun, "show what would change and write nothing");
    WhenChosen(set, run,
               [&kind, options](const ProgramFolders& folders) { return Set(folders.state, kind, *options); });

    CLI::App* exported = group->add_subcommand("export", "Every record, with the bytes no field shows (raw)");
    exported->add_option("FILE", options->file, "where to write (standard output when not given)");
    AddFormat(exported, *options, {"json", "csv"}, "json (the default) or csv");
    WhenChosen(exported, run,
               [&kind, options](const ProgramFolders& folders) { return Export(folders.state, kind, *options); });

    CLI::App* imported = group->add_subcommand(
        "import",
        "Write back records of an export (all or some), each to the record of its number and name, merged "
        "with what the game changed meanwhile");
    imported->add_option("FILE", options->file, "the export to read, - for standard input")->required();
    AddFormat(imported, *options, {"json", "csv"}, "json or csv (told from the text when not given)");
    imported->add_flag("--dry-run", options->dryRun, "show what would change and write nothing");
    imported->add_flag("--as-exported", options->asExported,
                       "make the records what the export holds, bytes and all, over the game's changes since "
                       "(a backup put back)");
    const std::string name = kind.NameField().name;
    imported->add_flag("--by-name", options->byName,
                       "a patch by name: each entry changes the one live " + kind.what + " of its " + name +
                           " (case and colour codes ignored), wherever it is now; an entry without raw is set "
                           "as set does");
    WhenChosen(imported, run,
               [&kind, options](const ProgramFolders& folders) { return Import(folders.state, kind, *options); });
}
