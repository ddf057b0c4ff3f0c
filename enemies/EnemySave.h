#pragma once
// The monster editor's save on the way out.
#include <cstdint>
#include <vector>

#include "console/LordFileSave.h"
#include "formats/enemies/EnemyFile.h"

// Writes the monsters back to LENEMY.DAT as read (the bytes read given):
// nothing when nothing was edited, merged monster by monster with what the
// game changed meanwhile; a failure offers to try again or to leave without saving.
SaveOutcome SaveEnemyEdits(const EnemyTable& table, const std::vector<uint8_t>& read);
