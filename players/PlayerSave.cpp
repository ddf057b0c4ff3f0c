/*
 * Brings edited players back to the player file, judging what changed by comparing the table with
 * the bytes first read. A save is described as one job, with its own steps for merging, joining,
 * naming and writing, and handed to the shared save routine. The same comparison decides whether
 * pending edits are held or dropped, and kept edits are rebuilt into a table that takes the usual
 * save.
 */
#include "players/PlayerSave.h"

#include <algorithm>

#include "files/LordDirectory.h"
#include "files/OwnFileNames.h"
#include "formats/players/PlayerMailMoves.h"
#include "formats/players/PlayerMerge.h"
#include "saving/KeptVersions.h"
#include "widgets/LordFileSave.h"
#include "widgets/NameSearch.h"

namespace {

// The Handle as the sysop reads it, without its colour codes.
std::string HandleOf(const RecordBytes& bytes) {
    PlayerRecord record;
    // Copies a full 236 bytes, so the record passed in must be at least that long.
    std::copy_n(bytes.begin(), PlayerRecord::kSize, record.bytes.begin());
    return PlainName(record.Text(PlayerFields::Handle));
}

}  // namespace

SaveOutcome SavePlayerEdits(const StateFolder& state, const PlayerTable& table, const std::vector<uint8_t>& read) {
    const auto edited = EditedPlayers(read, table);
    const PositionsGone gone = DeletedPlayers(read, table);
    LordFileSave save;
    save.path = LordFile(kPlayerFileName);
    save.name = kPlayerFileName;
    save.limit = kPlayerFileLimit;
    save.read = read;
    save.mine = PlayerFileBytes(table);
    // When the comparison gives no result the table counts as edited, so a save is not passed over
    // on a guess.
    save.edited = !edited || AnyEdited(*edited);
    // The steps refer to the arguments and locals of this function, so they may run only before it
    // returns.
    save.merge = [&](const std::vector<uint8_t>& now) { return MergePlayers(read, table, now); };
    save.join = [](const std::vector<MergedRecord>& merged, const std::vector<uint8_t>&) {
        return JoinedRecords(merged);
    };
    save.recordName = HandleOf;
    save.write = [&](const std::vector<uint8_t>& bytes) {
        ReplacePlayersMovingMail(state, save.path, bytes, gone, TimeStamp());
    };
    return SaveLordFile(state, save);
}

void HoldPlayerEdits(const StateFolder& state, const PlayerTable& table, const std::vector<uint8_t>& read) {
    const auto edited = EditedPlayers(read, table);
    // Pending edits are dropped only when the comparison worked and found nothing; without a
    // result they are held.
    if (edited && !AnyEdited(*edited))
        PendingEdits::Drop();
    else
        PendingEdits::Hold(state, {kPlayerFileName, read, PlayerFileBytes(table)});
}

bool ApplyKeptPlayerEdits(const StateFolder& state, const UnsavedEdits& edits) {
    // Every record the table held, the ones deleted in that run included.
    PlayerTable table;
    // Takes whole records only: 500 bytes give two, at 0 and 236, and the last 28 are left out.
    for (size_t at = 0; at + PlayerRecord::kSize <= edits.mine.size(); at += PlayerRecord::kSize) {
        PlayerRecord record;
        std::copy_n(edits.mine.begin() + static_cast<std::ptrdiff_t>(at), PlayerRecord::kSize, record.bytes.begin());
        table.slots.push_back(record);
    }
    return EditsSettled(SavePlayerEdits(state, table, edits.read));
}
