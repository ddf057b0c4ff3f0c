/*
 * Packs an unsent message into bytes while it is written and turns it back into a mail append at
 * the next start. HoldMessage stores the lines with the recipient's Handle and position;
 * ApplyKeptMessage unpacks them, looks the player up again with KeptRecipient and asks the sysop
 * only when that gives 0.
 */
#include "mailer/KeptMessage.h"

#include <algorithm>
#include <optional>

#include "files/LordDirectory.h"
#include "formats/players/PlayerFile.h"
#include "mailer/ChoosePlayer.h"
#include "widgets/NameSearch.h"
#include "widgets/ProblemBox.h"
#include "widgets/QuestionBox.h"
#include "widgets/SaveCheck.h"
#include "widgets/ScreenSave.h"

namespace {

// Each line as its length in one byte and its characters.
std::vector<uint8_t> LinesBytes(const MessageLines& lines) {
    std::vector<uint8_t> bytes;
    for (const std::string& line : lines) {
        // The length has one byte, so a line may hold 255 characters at most. "Hi" becomes 2, 'H',
        // 'i', and an empty line a single 0.
        bytes.push_back(static_cast<uint8_t>(line.size()));
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

// Accepts just what LinesBytes writes: a length byte for each line, no length above
// kMessageLineLength, enough bytes behind it and none left over at the end.
std::optional<MessageLines> LinesFrom(const std::vector<uint8_t>& bytes) {
    MessageLines lines;
    size_t at = 0;
    for (std::string& line : lines) {
        if (at >= bytes.size()) return std::nullopt;
        const size_t size = bytes[at++];
        // at has passed the length byte but is at most bytes.size(), so the unsigned subtraction
        // cannot wrap.
        if (size > static_cast<size_t>(kMessageLineLength) || bytes.size() - at < size) return std::nullopt;
        line.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    }
    if (at != bytes.size()) return std::nullopt;
    return lines;
}

// Asks who gets a message whose player is no longer found as it was written.
std::optional<int> AskRecipient(const std::vector<std::string>& names, const std::string& handle) {
    const std::string plain = PlainName(handle);
    // KeptRecipient gives 0 both for no match and for several; counting again tells which one to
    // explain.
    const bool several = std::count(names.begin(), names.end(), handle) > 1;
    const std::string why = several ? "Several players in PLAYER.DAT are named " + plain + "."
                                    : "No player in PLAYER.DAT is named " + plain + " now.";
    const char answer = AskInBox("Whose Message?", {"The message kept for " + plain + " has no sure recipient:", why},
                                 {{'C', "Choose who gets it"}, {'K', "Keep it for the next start"}}, 'C', 'K');
    if (answer != 'C') return std::nullopt;
    return ChoosePlayer(names);
}

}  // namespace

void HoldMessage(const StateFolder& state, const std::vector<std::string>& names, int recipient,
                 const MessageLines& lines) {
    // A message cleared line by line also drops the copy held earlier, so nothing empty is offered
    // later.
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); })) {
        PendingEdits::Drop();
        return;
    }
    PendingEdits::Hold(
        state, {kKeptMessageName, {}, LinesBytes(lines), names[static_cast<size_t>(recipient - 1)], recipient - 1});
}

int KeptRecipient(const std::vector<std::string>& names, std::string_view handle, int position) {
    // The position is tried first because it can tell two players of the same Handle apart; the
    // list may have become shorter, so its range is checked before the name.
    if (position >= 0 && static_cast<size_t>(position) < names.size() && names[static_cast<size_t>(position)] == handle)
        return position + 1;
    const auto first = std::find(names.begin(), names.end(), handle);
    // With Ann, Bob, Ann and position 1, Ann gives 0 because two match, while Bob gives 2.
    if (first == names.end() || std::find(first + 1, names.end(), handle) != names.end()) return 0;
    return static_cast<int>(first - names.begin()) + 1;
}

KeptEditsOffer KeptMessageOffer(const UnsavedEdits& edits) {
    return {"A message to " + PlainName(edits.part) + " that was not sent", "was kept when the program was ended.",
            "Send it now", "Discard it"};
}

bool ApplyKeptMessage(const UnsavedEdits& edits) {
    const std::optional<MessageLines> lines = LinesFrom(edits.mine);
    if (!lines) {
        ProblemBox("The message kept when the program was ended", "is damaged: it cannot be sent.");
        // Counts as dealt with: the same bytes would fail again at each start.
        return true;
    }
    const NameList players = LoadNameList(LordFile(kPlayerFileName));
    if (players.names.empty()) {
        ProblemBox("PLAYER.DAT holds no one to send the kept message to:", "it stays kept for the next start.");
        return false;
    }
    std::optional<int> recipient = KeptRecipient(players.names, edits.part, edits.place);
    // KeptRecipient always gives a number, so it can be read at once; only the question to the
    // sysop can leave recipient empty.
    if (*recipient == 0) recipient = AskRecipient(players.names, edits.part);
    if (!recipient) return false;
    const std::string name = MailFileName(*recipient - 1);
    if (!SaveableOrExplain(LordFile(name), name)) return false;
    return SaveOrLeave(
        name, [&] { SaveMessage(*recipient - 1, *lines); }, "Leave: the message stays kept for the next start");
}
