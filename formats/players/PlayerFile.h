#pragma once
// PLAYER.DAT as a whole: a plain run of 236-byte records. Deleted records
// are dropped on load, so a player's position is its place among the live ones.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/players/PlayerRecord.h"
#include "formats/records/RecordFileMerge.h"

inline constexpr const char* kPlayerFileName = "PLAYER.DAT";
// The player editor's table holds at most this many players.
inline constexpr int kPlayerTableSlots = 256;
// Room for the table's players and thousands of deleted records, far more
// than LORD keeps: a larger file is refused before it is read.
inline constexpr size_t kPlayerFileLimit = static_cast<size_t>(PlayerRecord::kSize) * 16384;

// The live records in file order; slot i holds the player at position i.
struct PlayerTable {
    std::vector<PlayerRecord> slots;
    int LastUsedSlot() const { return static_cast<int>(slots.size()) - 1; }
    // Records deleted in the editor stay in their slots until the save, so a
    // position counts only the live slots before it. -1 when there is none.
    int SlotAtPosition(int position) const;
};

// Marks the record deleted and keeps every spouse pointing at the same
// player: a record married to it becomes unmarried, and positions behind it
// move down by one, as they will on the next load.
void DeletePlayer(PlayerTable& table, int slot);

// The live records of a file's bytes. RunTimeError 100 when the bytes end
// inside a record.
std::vector<PlayerRecord> LivePlayers(const std::vector<uint8_t>& file);
// Every slot, in order, 236 bytes each.
std::vector<uint8_t> PlayerFileBytes(const PlayerTable& table);

struct PlayerTableLoad {
    enum class Outcome { Loaded, Missing, TooManyPlayers };
    Outcome outcome = Outcome::Missing;
    PlayerTable table;
    int livePlayers = 0;        // counted even when there are too many to load
    std::vector<uint8_t> file;  // the bytes read, to tell later whether the game changed them
};
// Reads PLAYER.DAT at path. A file with more live players than the table
// holds is refused rather than loaded in part: saving a part would delete
// the rest.
PlayerTableLoad LoadPlayerTable(const std::string& path);

// The table's edits of the file read (its slots are the live records read);
// nothing when the table does not come from these bytes.
std::optional<RecordEdits> EditsOfTable(const std::vector<uint8_t>& read, const PlayerTable& table);

// The Handles of every live player, however many: the mailer lists them
// all, so that each can get mail. Entry k (from 1) is position k - 1.
struct NameList {
    bool present = false;
    std::vector<std::string> names;
};
NameList LoadNameList(const std::string& path);
