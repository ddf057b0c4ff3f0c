// A table of mail of any bytes, against the players Bob, X (deleted), Ann
// and a second Bob (a name that finds nobody alone): refused with
// CommandError, or every message goes to a live player and fits the mail
// file's lines as the mailer writes them.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CommandError.h"
#include "cli/MailTable.h"
#include "cli/RecordFile.h"
#include "cli/RecordKind.h"
#include "formats/players/PlayerRecord.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "mail table";

RecordFile Players() {
    std::vector<uint8_t> bytes;
    for (const std::string_view handle : {"Bob", "X", "Ann", "bob"}) {
        PlayerRecord record;
        record.SetText(PlayerFields::Handle, handle);
        bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
    }
    // The records view the file's bytes, which the file holds.
    return RecordFileOf(PlayerKind(), "PLAYER.DAT", std::move(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const RecordFile players = Players();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> notes;
    std::vector<Delivery> deliveries;
    try {
        deliveries = MailTable(players, text, notes);
    } catch (const CommandError&) {
        return 0;
    }
    FuzzCheck(!deliveries.empty(), kTarget, "a table of no message taken");
    for (const Delivery& delivery : deliveries) {
        FuzzCheck(delivery.player < players.records.size() && players.PositionOf(delivery.player).has_value(), kTarget,
                  "a message to a player who is not there");
        for (const std::string& line : delivery.lines)
            FuzzCheck(line.size() <= static_cast<size_t>(kMessageLineLength), kTarget, "a line longer than mail holds");
    }
    return 0;
}
