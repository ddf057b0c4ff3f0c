#pragma once
// The player editor's save on the way out, and its edits kept meanwhile.
#include <cstdint>
#include <vector>

#include "formats/players/PlayerFile.h"
#include "saving/UnsavedEdits.h"
#include "widgets/ScreenSave.h"

// Writes the table back to PLAYER.DAT as read (the bytes read given):
// nothing when nothing was edited, merged with what the game changed
// meanwhile, the mail files moved with the deletes; a failure offers to try
// again or to leave without saving.
SaveOutcome SavePlayerEdits(const StateFolder& state, const PlayerTable& table, const std::vector<uint8_t>& read);
// The table's edits as they stand, kept if the program is ended from outside.
void HoldPlayerEdits(const StateFolder& state, const PlayerTable& table, const std::vector<uint8_t>& read);
// Edits kept at an earlier end, saved the same way; false when the sysop
// left without saving.
bool ApplyKeptPlayerEdits(const StateFolder& state, const UnsavedEdits& edits);
