/*
 * Defines the list, show, set, export and import subcommands for one kind of record file and
 * carries them out. AddRecordCommands binds the command line to one shared Options and registers a
 * closure for each subcommand. The reading commands load the file, narrow its columns with
 * RecordColumns and print rows; set and import turn their input into RecordChanges, let
 * AppliedChanges work out the new records and pass those to SaveRecordEdits. Column names and row
 * values are built by separate functions that must keep the same order, since a picked column is
 * only an index into the row.
 */
#include "cli/RecordCommands.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string_view>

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

// Holds the arguments of all five subcommands. One subcommand runs at a time, so they can share
// members such as format and file; a member that a subcommand doesn't offer keeps its default.
struct Options {
    std::string format;
    std::string id;
    std::vector<std::string> words;
    std::vector<std::string> fields;
    std::string file;
    bool dryRun = false;
    bool asExported = false;
    bool byName = false;
    bool strict = false;
};

// Must stay in step with ListValues, name for value. A kind with positions gets Position, Handle,
// the listed fields and Deleted; another gets Number, Name and the listed fields.
std::vector<std::string> ListColumns(const RecordKind& kind) {
    std::vector<std::string> columns{kind.format->positions ? "Position" : "Number",
                                     kind.format->positions ? "Handle" : "Name"};
    columns.insert(columns.end(), kind.listed.begin(), kind.listed.end());
    if (kind.format->positions) columns.emplace_back("Deleted");
    return columns;
}

std::vector<Json> ListValues(const RecordFile& file, size_t i) {
    const RecordKind& kind = *file.kind;
    const std::optional<int> position = file.PositionOf(i);
    // A deleted player has no position and shows null there. For kinds without positions the
    // number counts from 1, so index 0 prints as 1.
    std::vector<Json> row{kind.format->positions ? (position ? Json(*position) : Json(nullptr)) : Json(i + 1),
                          kind.NameOf(file.records[i])};
    // The result of Field is dereferenced at once, so every name in kind.listed must belong to a
    // field of the kind.
    for (const std::string& name : kind.listed) row.push_back(kind.Field(name)->get(file.records[i]));
    if (kind.format->positions) row.emplace_back(!position.has_value());
    return row;
}

// What a command prints of each record: its columns, or those of them
// --fields picks, in the order given.
class RecordColumns {
public:
    // With no wanted names, picked stays empty, and Of takes that to mean that the whole row is
    // kept.
    RecordColumns(std::vector<std::string> all, const std::vector<std::string>& wanted, const RecordKind& kind) {
        if (wanted.empty()) {
            names = std::move(all);
            return;
        }
        for (const std::string& name : wanted) {
            // The first match wins. In a list the list's own columns come before the export's, so
            // "position" finds Position there, and the heading printed is the one found and not
            // the one typed.
            const auto found = std::find_if(
                all.begin(), all.end(), [&](const std::string& column) { return FieldKey(column) == FieldKey(name); });
            if (found == all.end())
                throw CommandError("no field \"" + name + "\" to print (" + kind.command + " show lists them)");
            picked.push_back(static_cast<size_t>(found - all.begin()));
            names.push_back(*found);
        }
    }
    const std::vector<std::string>& Names() const { return names; }
    // Expects the values in the order and number of the columns given to the constructor. With
    // columns A, B, C and the fields C, A asked for, picked is 2, 0 and the row becomes C, A.
    std::vector<Json> Of(std::vector<Json> values) const {
        if (picked.empty()) return values;
        std::vector<Json> kept;
        kept.reserve(picked.size());
        // Copied and not moved, since a second use of the same index would find an emptied value.
        for (const size_t c : picked) kept.push_back(values[c]);  // a field may be asked for twice
        return kept;
    }

private:
    std::vector<std::string> names;
    std::vector<size_t> picked;
};

// A list picks from the export's columns as well.
template <typename Values>
void Concatenate(Values& to, Values more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

int List(const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    // The export's columns are added only when fields are named, so a plain list stays short while
    // --fields can still reach raw and the unlisted fields.
    const bool picks = !options.fields.empty();
    std::vector<std::string> all = ListColumns(kind);
    if (picks) Concatenate(all, ExportColumns(kind));
    // Made before the printer, so an unknown field name is refused before any row is printed.
    const RecordColumns columns(std::move(all), options.fields, kind);
    RowPrinter printer(OutputFormatNamed(options.format), columns.Names(), std::cout);
    for (size_t i = 0; i < file.records.size(); ++i) {
        std::vector<Json> values = ListValues(file, i);
        // Appended under the same condition and in the same order as the column names above, which
        // keeps the indexes right.
        if (picks) Concatenate(values, ExportValues(file, i));
        printer.Row(columns.Of(std::move(values)));
    }
    printer.Finish();
    return 0;
}

int Show(const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    // Throws when no record or more than one fits the id, so nothing is printed for an unclear
    // name.
    const size_t index = file.Find(options.id);
    const RecordColumns columns(ExportColumns(kind), options.fields, kind);
    PrintRecord(OutputFormatNamed(options.format), columns.Names(), columns.Of(ExportValues(file, index)), std::cout);
    return 0;
}

void PrintNotes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes) Tell(note);
}

// Builds a single change and sends it through the same steps as an import. AppliedChanges throws
// on the first fault, so a bad value among several stops the command before SaveRecordEdits is
// reached.
int Set(const StateFolder& state, const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    // The first empty member means the change starts from the record as just read, the second that
    // the words say nothing about deletion.
    RecordChange change{file.Find(options.id), std::nullopt, FieldValuesOf(kind, options.words), std::nullopt};
    std::vector<std::string> notes;
    const std::vector<EditedRecord> edited = AppliedChanges(file, {change}, notes, {.strict = options.strict});
    PrintNotes(notes);
    SaveRecordEdits(state, file, edited, options.dryRun, std::cout);
    return 0;
}

// Writes to any stream, so the same code serves standard output and the text gathered for a file.
void PrintExport(const RecordFile& file, const Options& options, std::ostream& out) {
    const RecordColumns columns(ExportColumns(*file.kind), options.fields, *file.kind);
    // Without --format an export is JSON; an empty name is never passed to OutputFormatNamed here.
    RowPrinter printer(options.format.empty() ? OutputFormat::Json : OutputFormatNamed(options.format), columns.Names(),
                       out);
    // Testing the stream ends the loop once a write has failed, for instance on a closed pipe,
    // instead of formatting the remaining records for nothing.
    for (size_t i = 0; i < file.records.size() && out; ++i) printer.Row(columns.Of(ExportValues(file, i)));
    printer.Finish();
}

int Export(const StateFolder& state, const RecordKind& kind, const Options& options) {
    const RecordFile file = ReadRecordFile(kind);
    // No FILE and "-" both mean standard output, where rows can go out as they are made.
    if (options.file.empty() || options.file == "-") {
        PrintExport(file, options, std::cout);
        return 0;
    }
    // A file is replaced in one step, so it is made whole first.
    std::ostringstream text;
    PrintExport(file, options, text);
    OutputText(state, options.file, text.str());
    return 0;
}

int Import(const StateFolder& state, const RecordKind& kind, const Options& options) {
    // Read before the record file, so waiting for standard input doesn't let the records grow old
    // in the meantime.
    const std::string text = InputText(options.file, kImportLimit);
    const RecordFile file = ReadRecordFile(kind);
    std::vector<std::string> notes;
    // Turns the entries into changes that each point at one record by index. Notes from the
    // matching and from the applying gather in one list, in that order.
    const std::vector<RecordChange> changes =
        MatchedChanges(file, ImportEntries(kind, text, IsCsvExport(text, options.format)), options.byName, notes);
    // With --as-exported the exported bytes become the wanted record; otherwise they are the
    // version the change was made from.
    const std::vector<EditedRecord> edited =
        AppliedChanges(file, changes, notes, {.overGame = options.asExported, .strict = options.strict});
    PrintNotes(notes);
    SaveRecordEdits(state, file, edited, options.dryRun, std::cout);
    return 0;
}

// The option is bound to the member itself, so the Options object must stay where it is until
// parsing is over.
void AddFields(CLI::App* command, Options& options) {
    // Splits one argument at its commas: "Level,Bank Gold" becomes two fields, and the space
    // inside a name survives.
    command->add_option("--fields", options.fields, "FIELD,FIELD...: print these fields only, in this order")
        ->delimiter(',');
}

void AddStrict(CLI::App* command, Options& options) {
    command->add_flag("--strict", options.strict,
                      "refuse a value outside a field's bounds (a number beyond its range, a text beyond its room) "
                      "instead of storing the nearest one it holds");
}

}  // namespace

// The closures hold kind by reference, so it has to outlive them; the kinds returned by functions
// such as PlayerKind are static and do.
void AddRecordCommands(CLI::App& app, const RecordKind& kind, const std::string& what, CommandRun& run) {
    // Shared because the closures run after this function has returned. Each holds a copy of the
    // pointer, which also keeps the members alive that the options write to.
    auto options = std::make_shared<Options>();
    CLI::App* group =
        app.add_subcommand(kind.command, "List, show, change, export and import " + what + " (" + kind.fileName + ")");
    // Exactly one subcommand must be given, so the bare group name is an error and two closures
    // never compete for the shared options.
    group->require_subcommand(1);
    const std::string id = kind.format->positions ? "NAME|POSITION" : "NAME|NUMBER";
    // Picks the article by the first letter: "monster" gets "a ", "armour" gets "an ". The word
    // must not be empty, as front needs a character.
    const std::string article =
        std::string_view("aeiou").find(kind.what.front()) == std::string_view::npos ? "a " : "an ";
    const std::string idHelp = kind.format->positions ? "a player's Handle or position (from 0, as in list)"
                                                      : article + kind.what + "'s name or number (1 to " +
                                                            std::to_string(kind.format->fixedCount) + ")";

    CLI::App* list = group->add_subcommand("list", "One line for each record");
    AddFormatOption(list, options->format, ListFormats());
    AddFields(list, *options);
    WhenChosen(list, run, [&kind, options](const ProgramFolders&) { return List(kind, *options); });

    CLI::App* show = group->add_subcommand("show", "Every field of one record, and its bytes (raw)");
    show->add_option(id, options->id, idHelp)->required();
    AddFormatOption(show, options->format, ListFormats());
    AddFields(show, *options);
    WhenChosen(show, run, [&kind, options](const ProgramFolders&) { return Show(kind, *options); });

    CLI::App* set = group->add_subcommand("set", "Change fields of one record as the editor does, within its bounds");
    set->add_option(id, options->id, idHelp)->required();
    // Collects every remaining word, so several fields can change in one command; required means
    // at least one.
    set->add_option("FIELD=VALUE", options->words, "a field by its name in the editor and its new value")->required();
    set->add_flag("--dry-run", options->dryRun, "show what would change and write nothing");
    AddStrict(set, *options);
    WhenChosen(set, run,
               [&kind, options](const ProgramFolders& folders) { return Set(folders.state, kind, *options); });

    CLI::App* exported = group->add_subcommand("export", "Every record, with the bytes no field shows (raw)");
    exported->add_option("FILE", options->file, "where to write (standard output when not given)");
    AddFormatOption(exported, options->format, ExportFormats());
    AddFields(exported, *options);
    WhenChosen(exported, run,
               [&kind, options](const ProgramFolders& folders) { return Export(folders.state, kind, *options); });

    CLI::App* imported = group->add_subcommand(
        "import",
        "Write back records of an export (all or some), each to the record of its number and name, merged "
        "with what the game changed meanwhile");
    imported->add_option("FILE", options->file, "the export to read, - for standard input")->required();
    // An empty format stays allowed by leaving the option out, and Import then passes it on for
    // the text itself to decide.
    imported->add_option("--format", options->format, "json, ndjson or csv (told from the text when not given)")
        ->check(CLI::IsMember({"json", "ndjson", "csv"}));
    imported->add_flag("--dry-run", options->dryRun, "show what would change and write nothing");
    AddStrict(imported, *options);
    imported->add_flag("--as-exported", options->asExported,
                       "make the records what the export holds, bytes and all, over the game's changes since "
                       "(a backup put back)");
    // Needs the kind's fields to be filled already, since NameField returns one of them.
    const std::string name = kind.NameField().name;
    imported->add_flag("--by-name", options->byName,
                       "a patch by name: each entry changes the one live " + kind.what + " of its " + name +
                           " (case and colour codes ignored), wherever it is now; an entry without raw is set "
                           "as set does");
    WhenChosen(imported, run,
               [&kind, options](const ProgramFolders& folders) { return Import(folders.state, kind, *options); });
}
