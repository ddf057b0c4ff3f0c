/*
 * Saves the edited player table against the bytes it was read from, or keeps its edits for a later
 * run. Saving and holding both find the edits with EditsOfTable, and kept edits are rebuilt into a
 * table and go through SavePlayerEdits like fresh ones.
 */
#include "records/PlayerSave.h"

#include "files/LordDirectory.h"
#include "files/OwnFileNames.h"
#include "formats/players/PlayerFormat.h"
#include "formats/players/PlayerMailMoves.h"
#include "saving/KeptVersions.h"
#include "saving/RecordFileSave.h"
#include "widgets/NameSearch.h"
#include "widgets/ScreenSave.h"

SaveOutcome SavePlayerEdits(const StateFolder& state, const PlayerTable& table, const std::vector<uint8_t>& read) {
    const std::optional<RecordEdits> edits = EditsOfTable(read, table);
    const PositionsGone gone = edits ? DeletedPositions(*edits) : PositionsGone();
    SaveJob job = RecordFileSaveJob(kPlayerFormat, LordFile(kPlayerFileName), read, PlayerFileBytes(table), edits);
    // Replaces the job's write so that mail files move with the players. state is held by
    // reference, so the job must not outlive this call; path and gone are copies.
    job.write = [&state, path = job.path, gone](const std::vector<uint8_t>& bytes) {
        ReplacePlayersMovingMail(state, path, bytes, gone, TimeStamp());
    };
    // The Handle as the sysop reads it, without its colour codes.
    return SaveFromScreen(state, job, [](const RecordBytes& bytes) { return PlainName(NameOf(kPlayerFormat, bytes)); });
}

void HoldPlayerEdits(const StateFolder& state, const PlayerTable& table, const std::vector<uint8_t>& read) {
    const std::optional<RecordEdits> edits = EditsOfTable(read, table);
    // Kept edits are dropped only when the comparison worked and found none.
    if (edits && !AnyEdits(*edits))
        PendingEdits::Drop();
    else
        PendingEdits::Hold(state, {kPlayerFileName, read, PlayerFileBytes(table)});
}

bool ApplyKeptPlayerEdits(const StateFolder& state, const UnsavedEdits& edits) {
    // Every record the table held, the ones deleted in that run included.
    PlayerTable table;
    // A tail shorter than one record is left out.
    for (size_t at = 0; at + PlayerRecord::kSize <= edits.mine.size(); at += PlayerRecord::kSize) {
        PlayerRecord record;
        std::copy_n(edits.mine.begin() + static_cast<std::ptrdiff_t>(at), PlayerRecord::kSize, record.bytes.begin());
        table.slots.push_back(record);
    }
    return EditsSettled(SavePlayerEdits(state, table, edits.read));
}
