/*
 * Saves, holds and reapplies the monsters' edits, with the bytes first read as the base that shows
 * what was edited. Kept edits go through the same save as fresh ones, against the bytes kept with
 * them.
 */
#include "records/EnemySave.h"

#include "files/LordDirectory.h"
#include "formats/enemies/EnemyFormat.h"
#include "saving/RecordFileSave.h"
#include "widgets/ScreenSave.h"

SaveOutcome SaveEnemyEdits(const StateFolder& state, const EnemyTable& table, const std::vector<uint8_t>& read) {
    const SaveJob job = RecordFileSaveJob(kEnemyFormat, LordFile(kEnemyFileName), read, EnemyFileBytes(table),
                                          EditsOfTable(read, table));
    return SaveFromScreen(state, job, [](const RecordBytes& bytes) { return NameOf(kEnemyFormat, bytes); });
}

void HoldEnemyEdits(const StateFolder& state, const EnemyTable& table, const std::vector<uint8_t>& read) {
    if (AnyEdits(EditsOfTable(read, table)))
        PendingEdits::Hold(state, {kEnemyFileName, read, EnemyFileBytes(table)});
    else
        PendingEdits::Drop();
}

bool ApplyKeptEnemyEdits(const StateFolder& state, const UnsavedEdits& edits) {
    try {
        // The kept bytes must parse as monsters before any save starts; if they do not, the error
        // ends the attempt here.
        return EditsSettled(SaveEnemyEdits(state, EnemiesFromBytes(edits.mine), edits.read));
    } catch (const RunTimeError&) {
        return true;  // not a whole set of monsters: nothing to apply
    }
}
