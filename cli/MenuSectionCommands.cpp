/*
 * Renames or deletes one section by building the whole file's new text and saving that. Rename and
 * Delete find the section with FindMenuSection, as export and import do, and both end in Write,
 * which either reports a dry run or saves through SaveMenuFile. The section must exist, so
 * found.section is not null in either of them.
 */
#include "cli/MenuSectionCommands.h"

#include <iostream>
#include <memory>

#include "cli/CommandError.h"
#include "cli/Cp437Text.h"
#include "cli/MenuCommands.h"
#include "cli/Told.h"
#include "formats/menus/SectionEdits.h"
#include "saving/MenuFileSave.h"
#include "text/TextHelpers.h"

namespace {

// The shared section choice and dry run, with the one value that only rename needs.
struct SectionOptions {
    MenuOptions section;
    std::string newName;
};

// "MAIN", or "MAIN (2)" for a later section of that name, as the drawer's chooser names it.
std::string Which(const FoundSection& found) {
    const std::string name = Utf8FromCp437(found.entry.Name);
    return found.entry.Occurrence > 0 ? name + " (" + std::to_string(found.entry.Occurrence + 1) + ")" : name;
}

// after is the full text of the file, not a section's body. done is worded to fit both "would be
// deleted" and "deleted".
int Write(const StateFolder& state, const FoundSection& found, const std::string& after, const std::string& done,
          bool dryRun) {
    const std::string where = std::string(MenuFileName(found.entry)) + ": " + Which(found) + ": ";
    if (dryRun) {
        PrintLine(std::cout, where + "would be " + done + " (dry run: nothing written)");
        return 0;
    }
    SharedMenuFile written;
    // The job holds the bytes that were read beside those to write, and after must have been made
    // from these same bytes.
    const SaveJob job = MenuFileSaveJob(state, LordMenuFiles().Of(found.entry.EntrySource), found.entry, found.file,
                                        std::vector<uint8_t>(after.begin(), after.end()), written);
    SaveMenuFile(state, job, "changed on disk while it was read");
    PrintLine(std::cout, where + done);
    return 0;
}

int Rename(const StateFolder& state, const SectionOptions& options) {
    const FoundSection found = FindMenuSection(LordMenuFiles(), options.section, false);
    // LORD finds its sections by names in capitals, as the drawer takes them.
    const std::string name = UpperText(Cp437FromUtf8(options.newName));
    const std::string_view file = AsText(found.file);
    // Runs before the dry run is considered, so a name that is refused is refused there too.
    if (const std::optional<std::string> why =
            WhyNotARename(file, *found.section, name, MenuFileOf(found.entry.EntrySource).NameMax))
        throw CommandError("the name " + Utf8FromCp437(name) + " " + *why + "; nothing written");
    // The new name is in capitals by now and the comparison is exact: NEW "main" changes nothing
    // on a section headed "MAIN", but rewrites the header of one headed "Main".
    if (name == found.section->Name) {
        PrintLine(std::cout, std::string(MenuFileName(found.entry)) + ": " + Which(found) + ": nothing to change");
        return 0;
    }
    return Write(state, found, RenamedSection(file, *found.section, name), "renamed " + Utf8FromCp437(name),
                 options.section.dryRun);
}

int Delete(const StateFolder& state, const SectionOptions& options) {
    const FoundSection found = FindMenuSection(LordMenuFiles(), options.section, false);
    // Nothing is asked before a delete; --dry-run is the way to look first.
    return Write(state, found, WithoutSection(AsText(found.file), *found.section), "deleted", options.section.dryRun);
}

}  // namespace

void AddMenuSectionCommands(CLI::App& menus, CommandRun& run) {
    // One object serves both commands and lives as long as their callbacks. OLD and NAME land in
    // the same section.name that FindMenuSection reads.
    auto options = std::make_shared<SectionOptions>();
    CLI::App* rename = menus.add_subcommand(
        "rename", "Give a section a new name (1 to 8 characters, no blanks, kept in capitals), as the drawer does");
    rename->add_option("OLD", options->section.name, "the section's name (case ignored)")->required();
    rename->add_option("NEW", options->newName, "its new name, which no other section of its file may have")
        ->required();
    AddSectionChoice(rename, options->section);
    rename->add_flag("--dry-run", options->section.dryRun, "say what would change and write nothing");
    WhenChosen(rename, run, [options](const ProgramFolders& folders) { return Rename(folders.state, *options); });

    CLI::App* deleted = menus.add_subcommand("delete", "Take a section, its header and body, out of its file");
    deleted->add_option("NAME", options->section.name, "the section's name (case ignored)")->required();
    AddSectionChoice(deleted, options->section);
    deleted->add_flag("--dry-run", options->section.dryRun, "say what would change and write nothing");
    WhenChosen(deleted, run, [options](const ProgramFolders& folders) { return Delete(folders.state, *options); });
}
