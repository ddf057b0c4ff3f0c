#pragma once
// The player editor's save on the way out.
#include <cstdint>
#include <vector>

#include "console/LordFileSave.h"
#include "formats/players/PlayerFile.h"

// Writes the table back to PLAYER.DAT as read (the bytes read given):
// nothing when nothing was edited, merged with what the game changed
// meanwhile, the mail files moved with the deletes; a failure offers to try
// again or to leave without saving.
SaveOutcome SavePlayerEdits(const PlayerTable& table, const std::vector<uint8_t>& read);
