/*
 * Turns the menus list, export and import commands into reads and rewrites of sections in LORD's
 * menu files. AddMenuCommands binds the command line to one shared MenuOptions, and the chosen
 * command hands it to List, Export or Import. Export and Import both go through FindMenuSection,
 * whose FoundSection keeps the file's bytes, their index and the section together. Import then
 * takes a body as it is or redraws it on a canvas, settles what would be lost, and only then
 * builds a save job for SaveMenuFile, which turns a save that cannot finish into a CommandError.
 */
#include "cli/MenuCommands.h"

#include <iostream>
#include <memory>

#include "cli/CommandError.h"
#include "cli/CommandSave.h"
#include "cli/Cp437Text.h"
#include "cli/Output.h"
#include "cli/Told.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "formats/menus/MenuFileDisk.h"
#include "formats/menus/MenuSaveChecks.h"
#include "formats/menus/SectionEdits.h"
#include "formats/menus/SectionText.h"
#include "saving/MenuFileSave.h"
#include "text/TextHelpers.h"

namespace {

// 16 << 20 is 16,777,216 bytes, the most that import takes in from its file or from standard
// input.
constexpr size_t kArtLimit = 16 << 20;

// Keeps the order of kMenuFiles, which decides the file that wins when a name is in more than one.
// With --in given the result holds just that file, so FindMenuSection can take front() as the home
// of a new section.
std::vector<MenuSource> Sources(const MenuOptions& options) {
    std::vector<MenuSource> sources;
    for (const MenuFileKind& kind : kMenuFiles)
        if (options.in.empty() || MenuSourceNamed(options.in) == kind.Source) sources.push_back(kind.Source);
    return sources;
}

// For three files A, B and C this gives "A, B or C": nothing before the first, " or " before the
// last, a comma before those between.
std::string AllMenuFileNames() {
    std::string names;
    for (size_t i = 0; i < std::size(kMenuFiles); ++i)
        names += (i == 0 ? "" : i + 1 == std::size(kMenuFiles) ? " or " : ", ") + std::string(kMenuFiles[i].Name);
    return names;
}

int List(const MenuOptions& options) {
    const MenuFilePaths files = LordMenuFiles();
    std::vector<std::vector<Json>> rows;
    for (const MenuFileKind& kind : kMenuFiles) {
        // A menu file that is not there adds no rows and is no error.
        if (!FileTools::Exists(files.Of(kind.Source))) continue;
        const std::vector<uint8_t> file = ReadWholeFile(files.Of(kind.Source), kMenuFileLimit);
        const char* name = kind.Name;
        // The loop's reference to Sections keeps the temporary index alive until the last row.
        // Occurrence counts from 0 in the index and from 1 for the user. Bytes includes the line
        // end that closes the body, so a body of "Hi" and CR LF is listed as 4 bytes while a plain
        // export writes 2.
        for (const MenuSection& section : IndexMenuFile(AsText(file)).Sections)
            rows.push_back({name, Utf8FromCp437(section.Name), section.Occurrence + 1, section.End - section.Body});
    }
    // list has no FILE argument: its --format value is what options.file holds here.
    PrintRows(OutputFormatNamed(options.file), {"File", "Name", "Occurrence", "Bytes"}, rows, std::cout);
    return 0;
}

int Export(const StateFolder& stateFolder, const MenuOptions& options) {
    // With mayBeNew false a missing section throws, so found.section is not null below.
    const FoundSection found = FindMenuSection(LordMenuFiles(), options, false);
    const std::string_view file = AsText(found.file);
    // Without a drawing flag the bytes go out unconverted, still in the file's own character set,
    // and an import of them finds nothing to change.
    if (!options.ansi && !options.codes) {
        OutputText(stateFolder, options.file, std::string(BodyAsHeld(file, *found.section)));
        return 0;
    }
    MenuCanvas canvas;
    LoaderState state;
    LoadSection(canvas, state, file, *found.section);
    // Lines below the last one that holds anything are left out of the body.
    const int last = LastLineHoldingAnything(canvas);
    OutputText(stateFolder, options.file, options.ansi ? AnsiBody(canvas, last) : ColourCodeBody(canvas, last));
    return 0;
}

// The art drawn as a section would load, written back as the drawer saves.
std::string DrawnBody(const std::string& art, const MenuOptions& options, const FoundSection& found) {
    MenuCanvas canvas;
    LoaderState state;
    // The state is started and the canvas emptied before the load, and FinishBody comes after it.
    // What is measured and checked below is the finished picture.
    StartLoad(state);
    canvas.Clear();
    // A SAUCE record, and anything else behind Ctrl-Z, is no part of the picture.
    LoadBody(canvas, state, ReadableText(art));
    FinishBody(canvas, state);
    const SaveFormat format = options.ansi ? SaveFormat::Ansi : SaveFormat::ColourCodes;
    const int last = LastLineHoldingAnything(canvas);
    // Every loss is gathered before any is acted on, so that one refusal names them all.
    std::vector<std::string> losses;
    if (state.LinesDropped) losses.emplace_back("it goes on below line 100, where the canvas ends, and is cut there");
    // The check depends on the format: cells that colour codes cannot bring back may survive as
    // ANSI, which is why the message for codes points to --ansi.
    const LoadBackProblems problems = ProblemsLoadingBack(canvas, format, last);
    for (const std::string& cells : DescribedProblems(problems))
        losses.push_back(cells + (format == SaveFormat::ColourCodes ? " will not load back as drawn (--ansi keeps them)"
                                                                    : " will not load back as drawn"));
    if (found.index.SectionsBehindEnd > 0)
        losses.push_back(std::string(MenuFileName(found.entry)) + " has sections behind a Ctrl-Z, which the save " +
                         "removes");
    // Without --force one loss is enough to stop, and the throw comes before a save job exists.
    // With it the same sentences are told one by one and the body is still returned.
    if (!options.force && !losses.empty()) {
        std::string all;
        for (const std::string& loss : losses) all += loss + "; ";
        throw CommandError(options.name + ": " + all + "--force saves all the same");
    }
    for (const std::string& loss : losses) Tell(options.name + ": " + loss);
    return SectionBody(format, canvas, last);
}

// The steps run from harmless to final: read the input, find the section, make the body, compare,
// report a dry run, save. Each refusal before the save leaves the menu file untouched.
int Import(const StateFolder& state, const MenuOptions& options) {
    const std::string art = InputText(options.file, kArtLimit);
    const MenuFilePaths files = LordMenuFiles();
    const FoundSection found = FindMenuSection(files, options, true);
    const char* fileName = MenuFileName(found.entry);
    std::string body;
    if (options.ansi || options.codes) {
        body = DrawnBody(art, options, found);
    } else {
        // --force does not lift this refusal, since such bytes would not come back as one section.
        // It only lifts the loss of sections behind a Ctrl-Z, tested next.
        if (const std::string why = WhyNotAsHeld(art); !why.empty())
            throw CommandError(options.name + ": " + why + "; --codes or --ansi draws it as the drawer would");
        if (found.index.SectionsBehindEnd > 0 && !options.force)
            throw CommandError(std::string(fileName) + " has sections behind a Ctrl-Z, which a save removes; --force " +
                               "saves all the same");
        body = art;
    }
    // Both sides are compared without the section's closing line end: a held "Hi" with CR LF
    // equals an input of "Hi", but not an input of "Hi" with CR LF, which has one line end more. A
    // new section has no body to compare and goes on even when the input is empty.
    if (found.section && BodyAsHeld(AsText(found.file), *found.section) == body) {
        PrintLine(std::cout, fileName + (": " + Utf8FromCp437(found.entry.Name)) + ": nothing to change");
        return 0;
    }
    // Placed after the checks above, so a dry run meets the same refusals over content and losses.
    // The size test in SaveMenuFile is not reached.
    if (options.dryRun) {
        PrintLine(std::cout, fileName + (": " + Utf8FromCp437(found.entry.Name)) +
                                 (found.section ? ": would be replaced" : ": would be added") + " by " +
                                 std::to_string(body.size()) + " bytes (dry run: nothing written)");
        return 0;
    }
    SharedMenuFile written;
    // The job gets the bytes the section was found in, and the section's text as it was then,
    // beside the new body. Both must come from this one read, so that a change on disk since then
    // can be told from the edit.
    const auto read = std::make_shared<const MenuFileSnapshot>(found.file);
    const SaveJob job = MenuSectionSaveJob(
        state, files.Of(found.entry.EntrySource), found.entry, read,
        std::string(SectionText(read->Text(), found.entry.Name, found.entry.Occurrence)), body, written);
    SaveMenuFile(state, job, found.entry.Name + " changed on disk while it was read");
    PrintLine(std::cout,
              fileName + (": " + Utf8FromCp437(found.entry.Name)) + (found.section ? " replaced" : " added"));
    return 0;
}

}  // namespace

// Looks through the files in order and returns at the first that has the asked occurrence.
// Occurrences are counted within one file: --occurrence 2 does not add up one from each of two
// files.
FoundSection FindMenuSection(const MenuFilePaths& files, const MenuOptions& options, bool mayBeNew) {
    const std::string name = Cp437FromUtf8(options.name);
    for (const MenuSource source : Sources(options)) {
        FoundSection found;
        // The user counts from 1 and the entry from 0, so --occurrence 2 is stored as 1.
        found.entry = {name, source, options.occurrence - 1};
        if (!FileTools::Exists(files.Of(source))) continue;
        found.file = ReadWholeFile(files.Of(source), kMenuFileLimit);
        found.index = IndexMenuFile(AsText(found.file));
        found.section = FindSection(found.index, name, options.occurrence - 1);
        if (found.section) {
            // The entry takes the spelling in the file, which may differ in case from what was
            // typed. Messages and the save job then use the file's own name.
            found.entry.Name = std::string(found.section->Name);
            return found;
        }
    }
    const std::string which =
        options.occurrence > 1 ? " (the " + std::to_string(options.occurrence) + ". of that name)" : "";
    // A section can be added only when the caller allows it, --in says where, and the first
    // occurrence is asked for. Asking for a second one that is not there is always an error.
    if (!mayBeNew || options.in.empty() || options.occurrence > 1)
        throw CommandError("no section " + options.name + which + " in " +
                           (options.in.empty() ? AllMenuFileNames() : options.in) +
                           (mayBeNew ? "; a new section needs --in FILE" : ""));
    FoundSection added;
    // Headed as the drawer heads a new section, where LORD finds it.
    added.entry = {UpperText(name), Sources(options).front(), 0};
    // A new section goes into a file that exists; none is created for it.
    if (!FileTools::Exists(files.Of(added.entry.EntrySource)))
        throw CommandError(std::string("no ") + MenuFileName(added.entry) + " in the LORD directory");
    added.file = ReadWholeFile(files.Of(added.entry.EntrySource), kMenuFileLimit);
    const size_t longest = MenuFileOf(added.entry.EntrySource).NameMax;
    // The capital form is tested, as that is what would be written.
    if (const std::optional<std::string> why = WhyNotANewName(AsText(added.file), added.entry.Name, longest))
        throw CommandError("the name " + options.name + " " + *why + "; a new section's name is 1 to " +
                           std::to_string(longest) + " CP437 characters without blanks");
    // section stays null, which tells Import that this is an addition. The index is still needed
    // for its count of sections behind a Ctrl-Z.
    added.index = IndexMenuFile(AsText(added.file));
    return added;
}

void SaveMenuFile(const StateFolder& state, const SaveJob& job, const std::string& changed) {
    SaveDecisions decisions = CommandDecisions(job.name, changed);
    // Looks at the bytes about to be written, not those on disk, and throws rather than returning
    // false so that the user gets the reason. Holding job by reference is sound because SaveFile
    // is called before this function returns.
    decisions.confirm = [&job](const std::vector<uint8_t>&, const std::vector<uint8_t>& bytes) {
        if (!MenuFileFits(bytes))
            throw CommandError(job.name + " would grow too large for the tools to read; nothing written");
        return true;
    };
    if (SaveFile(state, job, decisions) == SaveResult::KeepsChanging)
        throw CommandError(job.name + " keeps changing on disk; nothing written. Try again in a moment");
}

void AddSectionChoice(CLI::App* command, MenuOptions& options) {
    command->add_option("--in", options.in, AllMenuFileNames() + " (all, in that order, when not given)")
        ->check(CLI::IsMember({kMenuTxtFileName, kMenuExtFileName, kMenuTrainFileName}, CLI::ignore_case));
    // The check for a positive number keeps occurrence - 1 from going below 0 in FindMenuSection.
    command
        ->add_option("--occurrence", options.occurrence,
                     "which section of that name, from 1 (LORD's files "
                     "hold some names twice)")
        ->check(CLI::PositiveNumber);
}

// Takes off one line end at most: a body ending in two CR LF pairs keeps the first, so a blank
// last line survives. CR LF is tested before the single characters, or its CR would be left
// behind. The result is a view into file and must not outlive it.
std::string_view BodyAsHeld(std::string_view file, const MenuSection& section) {
    std::string_view body = file.substr(section.Body, section.End - section.Body);
    if (body.ends_with("\r\n"))
        body.remove_suffix(2);
    else if (body.ends_with('\n') || body.ends_with('\r'))
        body.remove_suffix(1);
    return body;
}

std::string WhyNotAsHeld(std::string_view body) {
    if (body.find(kEndOfFile) != std::string_view::npos)
        return "it holds a Ctrl-Z, where every reader of the file would stop (a SAUCE record begins with one)";
    // A trial file with the body under a one-letter header. If the index finds a second section,
    // as with "Hi", CR LF, "@#B", or gives back other bytes, the body cannot stand as it is.
    const std::string file = "@#A\r\n" + std::string(body) + "\r\n";
    const MenuFileIndex index = IndexMenuFile(file);
    if (index.Sections.size() != 1 || BodyAsHeld(file, index.Sections.front()) != body)
        return "a line of it starts with @#, which would end the section there";
    // LORD's own reader ends a section at an "@#" anywhere on a line; in
    // "`@#" the "@" is a colour code's.
    for (size_t at = body.find("@#"); at != std::string_view::npos; at = body.find("@#", at + 1))
        if (at == 0 || body[at - 1] != '`') return "a line of it holds @#, where LORD's reader would end the section";
    return "";
}

void AddMenuCommands(CLI::App& app, CommandRun& run) {
    // The parser writes into this object and the callbacks read it after this function has
    // returned, so each callback holds a share of it. The commands can use the same fields because
    // exactly one of them is required.
    auto options = std::make_shared<MenuOptions>();
    CLI::App* menus = app.add_subcommand("menus", "List, export and import the sections of " + AllMenuFileNames());
    menus->require_subcommand(1);

    CLI::App* list = menus->add_subcommand("list", "Every section of every menu file, in file order");
    AddFormatOption(list, options->file, ListFormats());
    WhenChosen(list, run, [options](const ProgramFolders&) { return List(*options); });

    CLI::App* exported = menus->add_subcommand("export", "A section's body, as the file holds it unless asked");
    exported->add_option("NAME", options->name, "the section's name (case ignored)")->required();
    exported->add_option("FILE", options->file, "where to write (standard output when not given)");
    AddSectionChoice(exported, *options);
    // --ansi and --codes exclude each other here and in import, so the code that picks a format
    // can test ansi alone once it knows that one was given.
    auto* ansi = exported->add_flag("--ansi", options->ansi, "drawn as LORD shows it and written as ANSI (an .ANS)");
    exported->add_flag("--codes", options->codes, "drawn and written in LORD's colour codes, as the drawer saves")
        ->excludes(ansi);
    WhenChosen(exported, run, [options](const ProgramFolders& folders) { return Export(folders.state, *options); });

    CLI::App* imported = menus->add_subcommand(
        "import", "Make a file the body of a section, through the drawer's rewrite and its guards");
    imported->add_option("NAME", options->name, "the section's name (a new one is added to the --in file)")->required();
    imported->add_option("FILE", options->file, "the body, an .ANS or colour-code text; - for standard input")
        ->required();
    AddSectionChoice(imported, *options);
    auto* drawnAnsi = imported->add_flag("--ansi", options->ansi, "draw it as LORD would and save it as ANSI");
    imported->add_flag("--codes", options->codes, "draw it as LORD would and save it in colour codes (for .ANS art)")
        ->excludes(drawnAnsi);
    imported->add_flag("--force", options->force, "save even where the drawer would ask first, and say what is lost");
    imported->add_flag("--dry-run", options->dryRun, "say what would change and write nothing");
    WhenChosen(imported, run, [options](const ProgramFolders& folders) { return Import(folders.state, *options); });
}
