/*
 * Builds mail messages with gift lines and appends them to players' mail files. Send works either
 * from a table, which MailTable turns into deliveries, or from the command line, where MessageOf
 * makes one message for a single player or for all live ones. Both ways end in Deliver, which
 * checks each target file before it appends anything. Delivery indices refer to the record file
 * they were made from, so the same one must be passed along to Deliver. MessageOf is also what the
 * table uses for its rows, so both ways share the same limits.
 */
#include "cli/MailCommand.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <memory>

#include "cli/CommandError.h"
#include "cli/Cp437Text.h"
#include "cli/FieldValues.h"
#include "cli/MailTable.h"
#include "cli/RecordFile.h"
#include "cli/RecordKind.h"
#include "cli/Told.h"
#include "errors/RunTimeError.h"
#include "files/FileReplace.h"
#include "files/LordDirectory.h"
#include "formats/mail/GiftCodes.h"
#include "text/NumberText.h"

namespace {

// Bounds what is read from the file or standard input; the limits on lines and characters are
// applied later in MessageOf.
constexpr size_t kMessageTextLimit = 1 << 16;
// A row for every player of a large PLAYER.DAT, each with a full message.
constexpr size_t kMailTableLimit = 64 << 20;

struct MailOptions {
    std::vector<std::string> words;  // [NAME|POSITION] [FILE|-]
    std::vector<std::string> gifts;
    std::string table;  // --from-csv
    bool all = false;
    bool allowEmpty = false;
    bool dryRun = false;
};

// Makes one gift line from CODE or CODE=AMOUNT: a backquote, the selector of the code and, for
// codes that take one, the amount. An amount out of range is moved to the nearest limit and noted,
// not refused.
std::string GiftLine(const std::string& gift, std::vector<std::string>& notes) {
    const size_t equals = gift.find('=');
    // Without an equals sign, find gives npos and substr takes the whole text, so "K" is its own
    // key.
    const std::string key = gift.substr(0, equals);
    const GiftCode* code = nullptr;
    // The key must be exactly one character, in either case: "b" finds the same code as "B", while
    // "BB" and an empty key find none.
    for (const GiftCode& c : GiftCodes())
        if (key.size() == 1 && std::toupper(static_cast<unsigned char>(key[0])) == c.altLetter) code = &c;
    if (!code)
        throw CommandError("gift \"" + gift + "\": the code is the letter of the mailer's Alt key: B G E C M D F U P " +
                           "with an amount (B=1000), H L K without");
    std::string line = {'`', code->selector};
    // A width of 0 marks a code without an amount. Even "K=" is refused then, as the equals sign
    // alone counts as giving one.
    if (code->amountWidth == 0) {
        if (equals != std::string::npos) throw CommandError("gift \"" + gift + "\": " + key + " takes no amount");
        return line;
    }
    if (equals == std::string::npos) throw CommandError("gift \"" + gift + "\": " + key + " needs =AMOUNT");
    try {
        std::optional<Adjusted> note;
        const int32_t amount =
            ClampNumber(ParseNumber(Json(gift.substr(equals + 1))).get<int64_t>(), code->low, code->high, note);
        if (note) notes.push_back("gift " + gift + ": " + note->Text());
        return line + NumberText(amount);
    } catch (const CommandError& e) {
        throw CommandError("gift \"" + gift + "\": " + e.what());
    }
}

// The message as LORD will show its lines, one a line.
void PrintMessage(const std::vector<uint8_t>& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    // The test is <= so that text ending in CR LF still shows the empty line after it, and empty
    // text shows one empty line. On the last line end is the text's size, so adding 2 goes past it
    // and ends the loop.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        PrintLine(std::cout, Utf8FromCp437(text.substr(start, end - start)));
        start = end + 2;
    }
}

// Prints each message before the lines of those it goes to.
void Deliver(const RecordFile& players, const std::vector<Delivery>& deliveries, bool dryRun) {
    // Every file is checked before the first is written, so a refusal sends to nobody.
    for (const Delivery& delivery : deliveries) {
        const std::string name = MailFileName(*players.PositionOf(delivery.player));
        if (const auto why = WhyCannotSave(LordFile(name)))
            throw CommandError(name + " (" + PlayerKind().NameOf(players.records[delivery.player]) + ") " + *why +
                               "; nothing sent");
    }
    // Counts finished appends for the error below: if the third of five fails, it says 2 of 5 were
    // sent.
    size_t sent = 0;
    std::vector<uint8_t> shown;
    for (const Delivery& delivery : deliveries) {
        const std::string name = MailFileName(*players.PositionOf(delivery.player));
        const std::string who = name + " (" + PlayerKind().NameOf(players.records[delivery.player]) + ")";
        if (dryRun) {
            const std::vector<uint8_t> bytes = MessageBytes(delivery.lines);
            // A message is printed only when it differs from the one just before. With --all it
            // therefore appears once above all its players, while table rows with messages A, A, B
            // print A once and then B.
            if (bytes != shown) PrintMessage(bytes);
            shown = bytes;
            PrintLine(std::cout, who + ": " + std::to_string(bytes.size()) +
                                     " bytes would be appended (dry run: nothing written)");
            continue;
        }
        // Appends already made are not taken back, so the error has to tell how far the sending
        // got; running the whole command again would send those messages twice.
        try {
            AppendMessage(LordFile(name), delivery.lines);
        } catch (const RunTimeError& e) {
            throw CommandError(std::string(e.what()) + "; sent " + std::to_string(sent) + " of " +
                               std::to_string(deliveries.size()) + " messages, not to " + who + " and those after");
        }
        ++sent;
        PrintLine(std::cout, "sent to " + who);
    }
}

int Send(const MailOptions& options) {
    if (!options.table.empty()) {
        // A table names its own players and gifts, so mixing it with words, --gift or --all is
        // refused rather than guessed at.
        if (!options.words.empty() || !options.gifts.empty() || options.all)
            throw CommandError("mail send --from-csv takes its players, gifts and texts from the table alone");
        std::vector<std::string> notes;
        const RecordFile players = ReadRecordFile(PlayerKind());
        const std::vector<Delivery> deliveries = MailTable(players, InputText(options.table, kMailTableLimit), notes);
        for (const std::string& note : notes) Tell(note);
        Deliver(players, deliveries, options.dryRun);
        return 0;
    }
    std::vector<std::string> words = options.words;
    // With --all the only word is the message file; otherwise the first is the player and the
    // second the file.
    const size_t most = options.all ? 1 : 2;
    if (!options.all && words.empty()) throw CommandError("mail send needs a player (NAME|POSITION) or --all");
    if (words.size() > most)
        throw CommandError("mail send takes " + std::string(options.all ? "" : "a player and ") +
                           "one message file; \"" + words.back() + "\" is one too many");
    // Only a full set of words includes a file: "Ann" alone leaves it empty, which is allowed when
    // a gift is given, while with --all a single word is the file.
    const std::string file = words.size() == most ? words.back() : "";
    if (file.empty() && options.gifts.empty()) throw CommandError("nothing to send: give a message file, - or a gift");
    std::vector<std::string> notes;
    // Gifts without a file start from empty text, so nothing is read from standard input unless -
    // was given.
    const MessageLines lines = MessageOf(file.empty() ? "" : InputText(file, kMessageTextLimit), options.gifts, notes);
    for (const std::string& note : notes) Tell(note);
    // Every player's mail is too much to send by a slip of the file name.
    if (options.all && !options.allowEmpty &&
        std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); }))
        throw CommandError(
            "the message is empty (no text, no gift); --allow-empty sends it to every player all the same");

    const RecordFile players = ReadRecordFile(PlayerKind());
    std::vector<Delivery> deliveries;
    if (options.all) {
        // Records without a position are deleted players and have no mail file, so they are
        // skipped.
        for (size_t i = 0; i < players.records.size(); ++i)
            if (players.PositionOf(i)) deliveries.push_back({i, lines});
    } else {
        deliveries.push_back({players.Find(words.front()), lines});
    }
    Deliver(players, deliveries, options.dryRun);
    return 0;
}

}  // namespace

// Cuts the text into lines, drops blank lines at the end so that the gifts follow the text
// directly, converts and measures each line, then adds the gifts. Blank lines between others are
// kept and count towards the limit.
MessageLines MessageOf(const std::string& text, const std::vector<std::string>& gifts,
                       std::vector<std::string>& notes) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line end at the very end of the text starts no further line, and empty text gives no lines
    // at all.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (size_t i = 0; i < lines.size(); ++i) {
        try {
            // Conversion must come before the length test, because the limit is in CP437
            // characters: 75 letters é are 150 bytes in UTF-8 but 75 here, and fit.
            lines[i] = Cp437FromUtf8(lines[i]);
        } catch (const CommandError& e) {
            throw CommandError("message line " + std::to_string(i + 1) + ": " + e.what());
        }
        if (lines[i].size() > static_cast<size_t>(kMessageLineLength))
            throw CommandError("message line " + std::to_string(i + 1) + " has " + std::to_string(lines[i].size()) +
                               " characters; a mail line holds " + std::to_string(kMessageLineLength));
    }
    for (const std::string& gift : gifts) lines.push_back(GiftLine(gift, notes));
    // The copy below does no bounds check of its own, so too many lines have to be refused before
    // it.
    if (lines.size() > static_cast<size_t>(kMessageLines))
        throw CommandError("the message has " + std::to_string(lines.size()) + " lines with its gifts; a mail holds " +
                           std::to_string(kMessageLines));
    MessageLines message;
    // Fills the message from the top; the lines after the last one copied stay empty.
    std::copy(lines.begin(), lines.end(), message.begin());
    return message;
}

void AddMailCommand(CLI::App& app, CommandRun& run) {
    auto options = std::make_shared<MailOptions>();
    CLI::App* mail =
        app.add_subcommand("mail", "Send LORD mail to players, with gifts; show and clear what waits for them");
    mail->require_subcommand(1);
    CLI::App* send = mail->add_subcommand(
        "send",
        "Append a message (up to 15 lines of 75 characters, gifts included) to a player's mail file, or "
        "every live player's with --all, as the mailer writes it");
    // Both words land in one list because their meaning depends on --all, which Send sorts out
    // once everything is parsed.
    send->add_option("PLAYER FILE", options->words,
                     "the player's Handle or position (not with --all), then the message's text file (- for "
                     "standard input)");
    // The option can be repeated, but each use takes one value. Without allow_extra_args(false) a
    // list option would go on taking words, and "--gift K Ann" would make Ann a gift instead of
    // the player.
    send->add_option("--gift", options->gifts,
                     "CODE=AMOUNT, a gift line: B bank, G pocket gold, E experience, C charm becomes, M strength, "
                     "D defence, F forest fights, U user fights, P HP Max; H charm +1, L a lay, K a kid (no amount)")
        ->allow_extra_args(false);
    send->add_flag("--all", options->all, "send one message to every live player");
    send->add_option("--from-csv", options->table,
                     "a table of messages, one a row: player (Handle or position), gift code, amount, text; a "
                     "first row player,gift,amount,text is a header (- for standard input)");
    send->add_flag("--allow-empty", options->allowEmpty, "with --all, send a message without text or gift too");
    send->add_flag("--dry-run", options->dryRun, "show the message and where it would go, and write nothing");
    WhenChosen(send, run, [options](const ProgramFolders&) { return Send(*options); });
}
