#include "enemies/EnemySave.h"

#include "files/LordDirectory.h"
#include "formats/enemies/EnemyFormat.h"
#include "saving/RecordFileSave.h"
#include "widgets/ScreenSave.h"

SaveOutcome SaveEnemyEdits(const EnemyTable& table, const std::vector<uint8_t>& read) {
    const SaveJob job = RecordFileSaveJob(kEnemyFormat, LordFile(kEnemyFileName), read, EnemyFileBytes(table),
                                          EditsOfTable(read, table));
    return SaveFromScreen(job, [](const RecordBytes& bytes) { return NameOf(kEnemyFormat, bytes); });
}

void HoldEnemyEdits(const EnemyTable& table, const std::vector<uint8_t>& read) {
    if (AnyEdits(EditsOfTable(read, table)))
        PendingEdits::Hold({kEnemyFileName, read, EnemyFileBytes(table)});
    else
        PendingEdits::Drop();
}

bool ApplyKeptEnemyEdits(const UnsavedEdits& edits) {
    try {
        return EditsSettled(SaveEnemyEdits(EnemiesFromBytes(edits.mine), edits.read));
    } catch (const RunTimeError&) {
        return true;  // not a whole set of monsters: nothing to apply
    }
}
