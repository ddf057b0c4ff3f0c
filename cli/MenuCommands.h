#pragma once
// menus: list, export and import the sections of the menu files.
#include <string>
#include <string_view>

#include "cli/CommandSetup.h"
#include "formats/menus/MenuFileDisk.h"
#include "formats/menus/MenuFileText.h"
#include "saving/SavePipeline.h"

struct MenuOptions {
    std::string name;
    std::string file;
    std::string in;  // one of the menu files; all, in the chooser's order, when empty
    int occurrence = 1;
    bool ansi = false;
    bool codes = false;
    bool force = false;
    bool dryRun = false;
};

struct FoundSection {
    MenuEntry entry;
    std::vector<uint8_t> file;
    MenuFileIndex index;
    const MenuSection* section = nullptr;  // null: not in the file (an import adds it)
};

// The section options.name, in the --in file or the first of both that has
// it, the options.occurrence of that name. CommandError when there is none,
// unless mayBeNew and --in names the file a new section goes in.
FoundSection FindMenuSection(const MenuFilePaths& files, const MenuOptions& options, bool mayBeNew);
// The job saved, refused with CommandError where a screen would ask
// (changed says how the file changed on disk) or the file would grow too
// large for the tools.
void SaveMenuFile(const StateFolder& state, const SaveJob& job, const std::string& changed);
// --in and --occurrence, as every command on one section takes them.
void AddSectionChoice(CLI::App* command, MenuOptions& options);

// A section's body as the file holds it, without the line end that closes
// its last line (the rewrite puts one there).
std::string_view BodyAsHeld(std::string_view file, const MenuSection& section);
// Why the bytes cannot become a section's body as they are (a Ctrl-Z, or a
// line that would end the section early); empty when they can.
std::string WhyNotAsHeld(std::string_view body);

void AddMenuCommands(CLI::App& app, CommandRun& run);
