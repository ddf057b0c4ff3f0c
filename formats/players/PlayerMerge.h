#pragma once
// PLAYER.DAT against the game: what the sysop's table changed of the file
// as it was read, and the positions a save takes away.
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/players/PlayerFile.h"
#include "formats/records/RecordMerge.h"

// Positions count the live records only, so every player the sysop deleted
// moves the players behind it down by one.
struct PositionsGone {
    std::vector<int> positions;  // ascending, positions among the players read
    bool Any() const { return !positions.empty(); }
    // Where a player read at position ends up; none for a deleted one.
    std::optional<int> After(int position) const;
};

// The sysop's side of each record read, matched by the slot each live
// record was read from. Putting the Real Name in capitals, as showing a
// player does, and the spouse references a delete moves are no edits.
// Nothing when the table does not come from these bytes.
std::optional<std::vector<EditedRecord>> EditedPlayers(const std::vector<uint8_t>& read, const PlayerTable& table);
// The live players read that the sysop deleted.
PositionsGone DeletedPlayers(const std::vector<uint8_t>& read, const PlayerTable& table);
// A record of the game's with its spouse reference moved past the gone positions.
RecordBytes WithPositionsGone(RecordBytes bytes, const PositionsGone& gone);

// The merge of the table with PLAYER.DAT as it is now (see MergeRecords). A
// player the sysop deleted stays deleted whatever the game did to it: the
// references moved with the delete depend on it.
std::optional<std::vector<MergedRecord>> MergePlayers(const std::vector<uint8_t>& read, const PlayerTable& table,
                                                      const std::vector<uint8_t>& now);
