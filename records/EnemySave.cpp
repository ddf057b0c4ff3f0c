#include "records/EnemySave.h"

#include "files/LordDirectory.h"
#include "formats/enemies/EnemyFormat.h"
#include "widgets/LordFileSave.h"

SaveOutcome SaveEnemyEdits(const EnemyTable& table, const std::vector<uint8_t>& read) {
    LordFileSave save;
    save.path = LordFile(kEnemyFileName);
    save.name = kEnemyFileName;
    save.limit = kEnemyFileLimit;
    save.read = read;
    save.mine = EnemyFileBytes(table);
    const RecordEdits edits = EditsOfTable(read, table);
    save.edited = AnyEdits(edits);
    save.merge = [&](const std::vector<uint8_t>& now) { return MergeWithNow(edits, now); };
    save.join = [](const std::vector<MergedRecord>& merged, const std::vector<uint8_t>& now) {
        return MergedFileBytes(kEnemyFormat, merged, now);
    };
    save.recordName = [](const RecordBytes& bytes) { return NameOf(kEnemyFormat, bytes); };
    return SaveLordFile(save);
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
