/*
 * Shows the mail waiting for a player and clears it. Both commands go through MailBoxOf, which
 * turns a handle or position into the path of the mail file and a label for messages. Show reads
 * the file and prints its lines numbered by message. Clear runs a save job that removes just the
 * bytes it has read, so mail added at the end meanwhile is kept, and its decisions and result
 * codes cover a dry run, a vanished file and one that keeps changing.
 */
#include "cli/MailBoxCommands.h"

#include <iostream>
#include <memory>

#include "cli/CommandError.h"
#include "cli/CommandSave.h"
#include "cli/Cp437Text.h"
#include "cli/Output.h"
#include "cli/RecordFile.h"
#include "cli/Told.h"
#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "formats/mail/GiftCodes.h"
#include "formats/mail/MailFile.h"
#include "saving/SavePipeline.h"
#include "text/MarkedText.h"
#include "text/TextHelpers.h"

namespace {

struct MailBoxOptions {
    std::string player;
    std::string format;
    bool dryRun = false;
};

// A player's mail file, with who it is for as the sysop knows them.
struct MailBox {
    std::string name;  // "mail1.dat"
    std::string path;
    std::string who;  // "mail1.dat (Ann)"
};

MailBox MailBoxOf(const std::string& player) {
    const RecordFile players = ReadRecordFile(PlayerKind());
    const size_t index = players.Find(player);
    MailBox box;
    // The mail file is named after the player's position, not the record index. The dereference
    // relies on Find returning a record that has a position.
    box.name = MailFileName(*players.PositionOf(index));
    box.path = LordFile(box.name);
    box.who = box.name + " (" + PlayerKind().NameOf(players.records[index]) + ")";
    return box;
}

int Show(const MailBoxOptions& options) {
    const MailBox box = MailBoxOf(options.player);
    const OutputFormat format = OutputFormatNamed(options.format);
    // A missing mail file is treated like an empty one: no mail waits.
    const std::vector<uint8_t> bytes =
        FileTools::Exists(box.path) ? ReadWholeFile(box.path, kMailFileLimit) : std::vector<uint8_t>{};
    std::vector<std::vector<Json>> rows;
    int message = 1;
    for (const std::string& line : MailLines(bytes)) {
        // The end mark yields no row and only moves the number on: a line, an end mark and another
        // line give rows for message 1 and message 2.
        if (line == kMessageEnd) {
            ++message;
            continue;
        }
        rows.push_back({message, Utf8FromCp437(MarkedShown(line, GiftMarkerFor))});
    }
    // The sentence is for the table alone. Other formats print their empty result through
    // PrintRows, so a program reading them does not meet plain text.
    if (rows.empty() && format == OutputFormat::Table) {
        PrintLine(std::cout, box.who + ": no mail waits");
        return 0;
    }
    PrintRows(format, {"Message", "Line"}, rows, std::cout);
    return 0;
}

// Only what was there when it was read goes: mail that arrives meanwhile
// stays for the player.
std::optional<std::vector<uint8_t>> ArrivedSince(const std::vector<uint8_t>& read, const std::vector<uint8_t>& now) {
    // The bytes read must still be the start of the file. If 300 bytes were read and the file now
    // has 380 with the same first 300, the last 80 are what remains; an unchanged file gives an
    // empty result. A shorter file or a changed start gives nullopt, meaning that there is no
    // merge. The size test must come first, or the comparison would run past the end of the
    // shorter file.
    if (now.size() < read.size() || !std::equal(read.begin(), read.end(), now.begin())) return std::nullopt;
    return std::vector<uint8_t>(now.begin() + static_cast<std::ptrdiff_t>(read.size()), now.end());
}

int Clear(const StateFolder& state, const MailBoxOptions& options) {
    const MailBox box = MailBoxOf(options.player);
    const std::vector<uint8_t> read =
        FileTools::Exists(box.path) ? ReadWholeFile(box.path, kMailFileLimit) : std::vector<uint8_t>{};
    if (read.empty()) {
        PrintLine(std::cout, box.who + ": no mail waits; nothing to clear");
        return 0;
    }
    // This comes before the job is built, so a dry run also reports a file that cannot be saved.
    if (const auto why = WhyCannotSave(box.path)) throw CommandError(box.who + " " + *why + "; nothing cleared");
    SaveJob job;
    job.path = box.path;
    job.name = UpperText(box.name);  // as versions and restore name it
    job.limit = kMailFileLimit;
    job.read = read;
    // The lambda keeps its own copy of the bytes read. The conflict resolver is not used: either
    // the file only grew or there is no merge.
    job.merge = [read](const std::vector<uint8_t>& now, const ConflictResolver&) { return ArrivedSince(read, now); };
    // The box and state are captured by reference, which holds because SaveFile is called before
    // this function returns. The file is compared once more with the bytes the result was made
    // from; if they differ, the throw comes before ReplaceFile, so the new mail is not
    // overwritten.
    job.write = [&state, &box](const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes) {
        // The narrowest window for a message the game appends at the last moment.
        if (!FileStillHolds(box.path, now))
            throw CommandError(box.who + " got new mail while it was cleared; nothing cleared. Run it again");
        ReplaceFile(state, box.path, bytes);
    };
    SaveDecisions decisions = CommandDecisions(box.who, "changed on disk other than by new mail");
    // A mail file that vanished needs no clearing and is not to be created again; the Gone case
    // below reports it and still ends with 0.
    decisions.writeWhenGone = [] { return false; };
    // A dry run takes the same path as a real one and is turned down at this point, which leads to
    // NotConfirmed below. The size told there is that of the first read.
    decisions.confirm = [&options](const std::vector<uint8_t>&, const std::vector<uint8_t>&) {
        return !options.dryRun;
    };
    switch (SaveFile(state, job, decisions)) {
        case SaveResult::Saved:
            PrintLine(std::cout, box.who + ": cleared; VEX versions " + job.name + " lists what it held");
            return 0;
        case SaveResult::NotConfirmed:
            PrintLine(std::cout, box.who + ": " + std::to_string(read.size()) +
                                     " bytes would be cleared (dry run: nothing written)");
            return 0;
        case SaveResult::Gone:
            PrintLine(std::cout, box.who + ": gone meanwhile (the game took the mail); nothing to clear");
            return 0;
        default:
            throw CommandError(box.who + " keeps changing on disk; nothing cleared. Try again in a moment");
    }
}

}  // namespace

void AddMailBoxCommands(CLI::App& mail, CommandRun& run) {
    // Both callbacks hold this pointer, so the options outlive this function.
    auto options = std::make_shared<MailBoxOptions>();
    CLI::App* show = mail.add_subcommand(
        "show", "The mail waiting for a player, a line each, gift lines shown as the mailer's viewer shows them");
    show->add_option("PLAYER", options->player, "the player's Handle or position")->required();
    AddFormatOption(show, options->format, ListFormats());
    WhenChosen(show, run, [options](const ProgramFolders&) { return Show(*options); });

    CLI::App* clear = mail.add_subcommand(
        "clear", "Empty a player's mail file, its version kept first (VEX versions and restore bring it back)");
    clear->add_option("PLAYER", options->player, "the player's Handle or position")->required();
    clear->add_flag("--dry-run", options->dryRun, "say what would be cleared and write nothing");
    WhenChosen(clear, run, [options](const ProgramFolders& folders) { return Clear(folders.state, *options); });
}
