#include "records/PlayerSave.h"

#include "files/LordDirectory.h"
#include "formats/players/PlayerFormat.h"
#include "formats/players/PlayerMailMoves.h"
#include "saving/KeptVersions.h"
#include "widgets/LordFileSave.h"
#include "widgets/NameSearch.h"

SaveOutcome SavePlayerEdits(const PlayerTable& table, const std::vector<uint8_t>& read) {
    const std::optional<RecordEdits> edits = EditsOfTable(read, table);
    const PositionsGone gone = edits ? DeletedPositions(*edits) : PositionsGone();
    LordFileSave save;
    save.path = LordFile(kPlayerFileName);
    save.name = kPlayerFileName;
    save.limit = kPlayerFileLimit;
    save.read = read;
    save.mine = PlayerFileBytes(table);
    save.edited = !edits || AnyEdits(*edits);
    save.merge = [&](const std::vector<uint8_t>& now) { return edits ? MergeWithNow(*edits, now) : std::nullopt; };
    save.join = [](const std::vector<MergedRecord>& merged, const std::vector<uint8_t>&) {
        return JoinedRecords(merged);
    };
    // The Handle as the sysop reads it, without its colour codes.
    save.recordName = [](const RecordBytes& bytes) { return PlainName(NameOf(kPlayerFormat, bytes)); };
    save.write = [&](const std::vector<uint8_t>& bytes) {
        ReplacePlayersMovingMail(save.path, bytes, gone, TimeStamp());
    };
    return SaveLordFile(save);
}

void HoldPlayerEdits(const PlayerTable& table, const std::vector<uint8_t>& read) {
    const std::optional<RecordEdits> edits = EditsOfTable(read, table);
    if (edits && !AnyEdits(*edits))
        PendingEdits::Drop();
    else
        PendingEdits::Hold({kPlayerFileName, read, PlayerFileBytes(table)});
}

bool ApplyKeptPlayerEdits(const UnsavedEdits& edits) {
    // Every record the table held, the ones deleted in that run included.
    PlayerTable table;
    for (size_t at = 0; at + PlayerRecord::kSize <= edits.mine.size(); at += PlayerRecord::kSize) {
        PlayerRecord record;
        std::copy_n(edits.mine.begin() + static_cast<std::ptrdiff_t>(at), PlayerRecord::kSize, record.bytes.begin());
        table.slots.push_back(record);
    }
    return EditsSettled(SavePlayerEdits(table, edits.read));
}
