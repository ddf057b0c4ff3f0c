/*
 * Ties the line list to the shared saving code. The bytes first read travel with the edited lines
 * throughout, as the base they are compared with, both in a save and in edits held for later; held
 * edits come back through the same save.
 */
#include "lines/LineListSave.h"

#include "files/LordDirectory.h"
#include "saving/LineFileSave.h"

SaveOutcome SaveLineEdits(const StateFolder& state, const LineFileType& type, const std::vector<uint8_t>& read,
                          const LineFile& mine) {
    return SaveFromScreen(state, LineFileSaveJob(type, LordFile(type.fileName), read, mine));
}

void HoldLineEdits(const StateFolder& state, const LineFileType& type, const std::vector<uint8_t>& read,
                   const LineFile& mine) {
    // Compared as parsed lines, so edits taken back by hand also drop what was held earlier.
    if (mine == ReadLineFile(type, read))
        PendingEdits::Drop();
    else
        PendingEdits::Hold(state, {std::string(type.fileName), read, LineFileBytes(mine)});
}

bool ApplyKeptLineEdits(const StateFolder& state, const UnsavedEdits& edits) {
    const LineFileType* type = LineFileTypeNamed(edits.file);
    // Not one of the files of lines: nothing to apply.
    if (!type) return true;
    return EditsSettled(SaveLineEdits(state, *type, edits.read, ReadLineFile(*type, edits.mine)));
}
