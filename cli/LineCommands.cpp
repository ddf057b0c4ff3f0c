/*
 * Lists, exports and imports the files that hold plain lines of text. Each command starts from
 * Read, which finds the file by its kind, parses it and refuses one whose lines cannot be told
 * apart. Text is CP437 in the file and UTF-8 outside, and is converted on the way in and out.
 * Import puts the new lines into a copy of the parsed file and hands it to the save pipeline with
 * the bytes it read. AddLineCommands ties the three commands to one shared set of options.
 */
#include "cli/LineCommands.h"

#include <iostream>
#include <memory>
#include <set>

#include "cli/CommandError.h"
#include "cli/CommandSave.h"
#include "cli/Cp437Text.h"
#include "cli/Output.h"
#include "cli/Told.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "formats/lines/LineFile.h"
#include "saving/LineFileSave.h"

namespace {

// One object serves all three commands: list uses the format, export and import the file, and
// import alone the dry run flag.
struct LineOptions {
    std::string kind;
    std::string file;
    std::string format;
    bool dryRun = false;
};

struct ReadFile {
    // Null only until Read has looked the kind up; Read throws when nothing is found, so the
    // commands can dereference it.
    const LineFileType* type = nullptr;
    std::string path;
    // The raw bytes stay beside the parsed form because the save job in Import needs what was on
    // disk when the lines were read.
    std::vector<uint8_t> bytes;
    LineFile file;
};

ReadFile Read(const LineOptions& options) {
    ReadFile read;
    read.type = LineFileTypeNamed(options.kind);
    if (!read.type) throw CommandError("no file of lines named " + options.kind);
    const std::string name(read.type->fileName);
    read.path = LordFile(name);
    if (!FileTools::Exists(read.path)) throw CommandError("no " + name + " in the LORD directory");
    read.bytes = ReadWholeFile(read.path, kLineFileLimit);
    read.file = ReadLineFile(*read.type, read.bytes);
    // Listing and exporting stop here as well as importing, since line numbers and text would mean
    // nothing in a file that cannot be split with certainty.
    if (const std::optional<std::string> fault = EditFault(*read.type, read.file))
        throw CommandError(*fault + "; its lines cannot be told apart");
    return read;
}

int List(const LineOptions& options) {
    const ReadFile read = Read(options);
    std::vector<std::vector<Json>> rows;
    for (size_t i = 0; i < read.file.lines.size(); ++i)
        rows.push_back({static_cast<int>(i + 1), Utf8FromCp437(read.file.lines[i].text)});
    PrintRows(OutputFormatNamed(options.format.empty() ? "table" : options.format), {"Line", "Text"}, rows, std::cout);
    return 0;
}

int Export(const StateFolder& state, const LineOptions& options) {
    const ReadFile read = Read(options);
    std::string text;
    // Each line brings its own line end, so mixed ends survive an export and a last line without
    // one is written without one.
    for (const FileLine& line : read.file.lines) text += Utf8FromCp437(line.text) + line.end;
    OutputText(state, options.file, text);
    return 0;
}

// The distinct line ends in use. A line without an end is left out, so an unfinished last line
// does not count as a second kind.
std::set<std::string> EndsOf(const std::vector<FileLine>& lines) {
    std::set<std::string> ends;
    for (const FileLine& line : lines)
        if (!line.end.empty()) ends.insert(line.end);
    return ends;
}

// The lines of an import. An export edited where lines end otherwise (LF for
// CR LF) takes the file's line end back; every other mix stays as given.
std::vector<FileLine> ImportedLines(const std::string& text, const LineFile& file) {
    std::vector<FileLine> lines = SplitLines(text);
    for (FileLine& line : lines) line.text = Cp437FromUtf8(line.text);
    const std::set<std::string> given = EndsOf(lines);
    // The comment and count lines take part in what the file holds: if they end otherwise than the
    // lines do, the file has no single line end to give back.
    std::vector<FileLine> all = file.lines;
    for (const std::optional<FileLine>& line : {file.comment, file.count})
        if (line) all.push_back(*line);
    const std::set<std::string> held = EndsOf(all);
    // Both sides must have exactly one kind of line end, and not the same one. A text all in LF
    // for a file all in CR LF gets CR LF on each line, while a text mixing LF and CR LF is left as
    // it is. A last line without an end stays without one.
    if (given.size() == 1 && held.size() == 1 && given != held)
        for (FileLine& line : lines)
            if (!line.end.empty()) line.end = *held.begin();
    return lines;
}

int Import(const StateFolder& state, const LineOptions& options) {
    // The input comes first, so waiting for standard input does not make the copy read from the
    // file grow old.
    const std::string text = InputText(options.file, kLineFileLimit);
    const ReadFile read = Read(options);
    const std::string name(read.type->fileName);
    // Only the lines are replaced in this copy; the comment and count are still those read, so the
    // comparison below depends on the lines alone.
    LineFile mine = read.file;
    mine.lines = ImportedLines(text, read.file);
    if (mine == read.file) {
        PrintLine(std::cout, name + ": nothing to change");
        return 0;
    }
    const std::string lines = std::to_string(mine.lines.size()) + " lines";
    if (options.dryRun) {
        PrintLine(std::cout, name + ": would hold " + lines + " (dry run: nothing written)");
        return 0;
    }
    const SaveJob job = LineFileSaveJob(*read.type, read.path, read.bytes, mine);
    const SaveDecisions decisions = CommandDecisions(name, "changed on disk meanwhile, on the same lines");
    if (SaveFile(state, job, decisions) == SaveResult::KeepsChanging)
        throw CommandError(name + " keeps changing on disk; nothing written. Try again in a moment");
    PrintLine(std::cout, name + ": " + lines + " written");
    return 0;
}

// The accepted names come from LineFileTypes, but the help text spells them out, so a new type has
// to be added to that text by hand.
void AddKind(CLI::App* command, LineOptions& options) {
    std::vector<std::string> kinds;
    for (const LineFileType& type : LineFileTypes()) kinds.emplace_back(type.kind);
    command->add_option("KIND", options.kind, "NORMSAY, GOODSAY, BADSAY, MLOOKS or FLOOKS")
        ->required()
        ->check(CLI::IsMember(kinds, CLI::ignore_case));
}

}  // namespace

void AddLineCommands(CLI::App& app, CommandRun& run) {
    // The callbacks run after this function has returned; each holds a copy of the shared pointer,
    // which keeps the options alive. Sharing one object works because require_subcommand lets
    // exactly one command be chosen.
    auto options = std::make_shared<LineOptions>();
    CLI::App* lines = app.add_subcommand(
        "lines", "List, export and import the fight lines (NORMSAY, GOODSAY, BADSAY) and the looks (MLOOKS, FLOOKS)");
    lines->require_subcommand(1);

    CLI::App* list = lines->add_subcommand("list", "Every line of the file, numbered, as the file holds it");
    AddKind(list, *options);
    AddFormatOption(list, options->format, ListFormats());
    WhenChosen(list, run, [options](const ProgramFolders&) { return List(*options); });

    CLI::App* exported = lines->add_subcommand(
        "export", "The lines as text, one a line with the file's line ends (no comment or count)");
    AddKind(exported, *options);
    exported->add_option("FILE", options->file, "where to write (standard output when not given)");
    WhenChosen(exported, run, [options](const ProgramFolders& folders) { return Export(folders.state, *options); });

    CLI::App* imported =
        lines->add_subcommand("import", "Make a text the file's lines: the comment stays, the count follows the lines");
    AddKind(imported, *options);
    imported->add_option("FILE", options->file, "the lines, one a line; - for standard input")->required();
    imported->add_flag("--dry-run", options->dryRun, "say what would change and write nothing");
    WhenChosen(imported, run, [options](const ProgramFolders& folders) { return Import(folders.state, *options); });
}
