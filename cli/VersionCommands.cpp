/*
 * Implements the commands that list a file's kept versions and put one back. AddVersionCommands
 * binds the command line to one shared options object and registers Versions and Restore as the
 * callbacks. Both take their versions from NewestFirst, Restore by way of NumberedVersion, so
 * position 1 means the newest to each of them.
 */
#include "cli/VersionCommands.h"

#include <iostream>
#include <memory>

#include "cli/CommandError.h"
#include "cli/Output.h"
#include "cli/Told.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "formats/config/ConfigRecord.h"
#include "saving/KeptVersions.h"
#include "saving/VersionShapes.h"
#include "text/TextHelpers.h"

namespace {

// file is filled by both commands, format by versions alone, number and dryRun by restore alone.
struct VersionOptions {
    std::string file;
    int number = 0;
    std::string format;
    bool dryRun = false;
};

// "player.dat" or "LORD/PLAYER.DAT" is the file the versions are kept as;
// CommandError for a file whose saves keep none.
std::string KeptName(const std::string& file) {
    // Without a slash the whole text is the name; in "LORD/PLAYER.DAT" the slash is at 4, so the
    // name starts at 5.
    std::string name =
        UpperText(file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1));
    if (KeepsVersionsOf(name)) return name;
    throw CommandError("VEX keeps no versions of " + file + "; it keeps those of " + VersionedFileNames());
}

// Newest first, so that 1 is the version the last save replaced; what is
// not offered is said, once per thing, on the error output.
std::vector<KeptVersion> NewestFirst(const StateFolder& state, const std::string& name) {
    // The start has said why already.
    if (state.Refusal()) throw CommandError("no kept versions can be read while VEX's state folder is refused");
    VersionList versions = ListVersions(state, name);
    for (const std::string& refused : versions.refused) Tell(refused);
    // The numbering rests on this order: leaving out the reversal would make restore put back a
    // different version for the same number.
    std::reverse(versions.kept.begin(), versions.kept.end());
    return versions.kept;
}

int Versions(const StateFolder& state, const VersionOptions& options) {
    // An empty name stands for all files and skips the check, which is made only on a name that
    // was given.
    const std::string name = options.file.empty() ? "" : KeptName(options.file);
    std::vector<std::vector<Json>> rows;
    int n = 0;
    for (const KeptVersion& version : NewestFirst(state, name))
        rows.push_back({++n, version.of, version.when, version.InStateFolder()});
    // Only a table gets this sentence. In the other formats an empty list still goes through
    // PrintRows, so a script reading the output meets no stray prose.
    if (rows.empty() && OutputFormatNamed(options.format) == OutputFormat::Table) {
        std::cout << "no versions kept" << (name.empty() ? "" : " of " + name) << "\n";
        return 0;
    }
    PrintRows(OutputFormatNamed(options.format), {"Number", "File", "Saved Over", "Kept As"}, rows, std::cout);
    return 0;
}

int Restore(const ProgramFolders& folders, const VersionOptions& options) {
    const std::string name = KeptName(options.file);
    // Looked up before the dry run is considered, so a dry run refuses a wrong file or number just
    // as a real one does.
    const KeptVersion version = NumberedVersion(folders.state, name, options.number);
    // The configuration file is found through the editor's folders, the others through LordFile.
    const std::string path = name == kConfigFileName ? folders.EditorFile(kConfigFileName) : LordFile(name);
    if (options.dryRun) {
        PrintLine(std::cout,
                  name + ": the version kept " + version.when + " would be put back (dry run: nothing written)");
        return 0;
    }
    RestoreVersion(folders.state, version, path);
    PrintLine(std::cout, name + ": the version kept " + version.when + " is back; the one it replaced is kept too");
    return 0;
}

}  // namespace

std::string KeptName(const std::string& file) {
    return UpperText(file.substr(file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1));
}

KeptVersion NumberedVersion(const StateFolder& state, const std::string& name, int number) {
    const std::vector<KeptVersion> versions = NewestFirst(state, name);
    // Testing for less than 1 first keeps a negative number from turning into a huge size_t. With
    // three versions 1 to 3 pass, and 3 is versions[2], the oldest.
    if (number < 1 || static_cast<size_t>(number) > versions.size())
        throw CommandError("no version " + std::to_string(number) + " of " + name + " (VEX versions " + name +
                           " lists " + std::to_string(versions.size()) + ")");
    return versions[static_cast<size_t>(number - 1)];
}

void AddVersionCommands(CLI::App& app, CommandRun& run) {
    // The options are bound by reference to this object's members, which are filled after this
    // function has returned. The callbacks hold copies of the shared pointer and so keep the
    // object alive until then.
    auto options = std::make_shared<VersionOptions>();
    CLI::App* versions = app.add_subcommand(
        "versions", "List the versions kept of a file (each save keeps the one it replaces), newest first");
    versions->add_option(
        "FILE", options->file,
        "PLAYER.DAT, LENEMY.DAT, WEAPONS.DAT, ARMOR.DAT, TRAINERS.DAT, LORDTXT.DAT, LORDEXT.DAT, TRAINTXT.DAT, "
        "the fight lines and looks, VEX.CFG, a mail file (mail3.dat); all when not given");
    AddFormatOption(versions, options->format, ListFormats());
    WhenChosen(versions, run, [options](const ProgramFolders& folders) { return Versions(folders.state, *options); });

    CLI::App* restore = app.add_subcommand("restore", "Put a kept version of a file back, keeping the one it replaces");
    restore->add_option("FILE", options->file, "the file, as versions names it")->required();
    restore->add_option("N", options->number, "the version's number in versions (1 is the newest)")->required();
    restore->add_flag("--dry-run", options->dryRun, "say what would be put back and write nothing");
    WhenChosen(restore, run, [options](const ProgramFolders& folders) { return Restore(folders, *options); });
}
