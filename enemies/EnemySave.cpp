/*
 * Connects the monster format to the shared save: SaveEnemyEdits fills one LordFileSave with the
 * bytes read, the bytes as edited and the ways to merge, join and name records, then hands it
 * over. ApplyKeptEnemyEdits rebuilds a table from kept bytes and takes that same path.
 */
#include "enemies/EnemySave.h"

#include <algorithm>

#include "files/LordDirectory.h"
#include "formats/enemies/EnemyMerge.h"
#include "widgets/LordFileSave.h"

namespace {

std::string NameOf(const RecordBytes& bytes) {
    EnemyRecord record;
    std::copy_n(bytes.begin(), EnemyRecord::kSize, record.bytes.begin());
    return record.Text(EnemyFields::Name);
}

}  // namespace

SaveOutcome SaveEnemyEdits(const StateFolder& state, const EnemyTable& table, const std::vector<uint8_t>& read) {
    LordFileSave save;
    save.path = LordFile(kEnemyFileName);
    save.name = kEnemyFileName;
    save.limit = kEnemyFileLimit;
    save.read = read;
    save.mine = EnemyFileBytes(table);
    save.edited = EnemiesEdited(read, table);
    // Borrows read and table by reference, so save must not be used after this call returns.
    save.merge = [&](const std::vector<uint8_t>& now) { return MergeEnemies(read, table, now); };
    save.join = MergedEnemyFile;
    save.recordName = NameOf;
    return SaveLordFile(state, save);
}

void HoldEnemyEdits(const StateFolder& state, const EnemyTable& table, const std::vector<uint8_t>& read) {
    // With nothing edited, holding would keep a version without changes, so the pending edits are
    // dropped instead.
    if (EnemiesEdited(read, table))
        PendingEdits::Hold(state, {kEnemyFileName, read, EnemyFileBytes(table)});
    else
        PendingEdits::Drop();
}

bool ApplyKeptEnemyEdits(const StateFolder& state, const UnsavedEdits& edits) {
    try {
        return EditsSettled(SaveEnemyEdits(state, EnemiesFromBytes(edits.mine), edits.read));
    } catch (const RunTimeError&) {
        return true;  // not a whole set of monsters: nothing to apply
    }
}
