#pragma once
// The line list's save on the way out, its edits kept meanwhile for a
// hang-up, and edits kept at an earlier end saved the same way.
#include <vector>

#include "files/StateFolder.h"
#include "formats/lines/LineFile.h"
#include "saving/UnsavedEdits.h"
#include "widgets/ScreenSave.h"

// Writes the lines over the file as read: nothing when nothing was edited,
// merged line by line with a change made to it meanwhile.
SaveOutcome SaveLineEdits(const StateFolder& state, const LineFileType& type, const std::vector<uint8_t>& read,
                          const LineFile& mine);
// The edits as they stand, kept if the program is ended from outside.
void HoldLineEdits(const StateFolder& state, const LineFileType& type, const std::vector<uint8_t>& read,
                   const LineFile& mine);
// Edits kept at an earlier end; false when the sysop left without saving.
bool ApplyKeptLineEdits(const StateFolder& state, const UnsavedEdits& edits);
