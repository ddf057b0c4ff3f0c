#pragma once
// The monster editor's save on the way out, and its edits kept meanwhile.
#include <cstdint>
#include <vector>

#include "formats/enemies/EnemyFile.h"
#include "saving/UnsavedEdits.h"
#include "widgets/ScreenSave.h"

// Writes the monsters back to LENEMY.DAT as read (the bytes read given):
// nothing when nothing was edited, merged monster by monster with what the
// game changed meanwhile; a failure offers to try again or to leave without saving.
SaveOutcome SaveEnemyEdits(const StateFolder& state, const EnemyTable& table, const std::vector<uint8_t>& read);
// The monsters' edits as they stand, kept if the program is ended from outside.
void HoldEnemyEdits(const StateFolder& state, const EnemyTable& table, const std::vector<uint8_t>& read);
// Edits kept at an earlier end, saved the same way; false when the sysop
// left without saving.
bool ApplyKeptEnemyEdits(const StateFolder& state, const UnsavedEdits& edits);
