/*
 * Works out what the sysop's table changed in the player file as read, and merges that with the
 * file as it stands now. ComesFrom first checks that table and bytes fit together, then
 * DeletedPlayers lists the positions removed, and spouse references are moved by that list before
 * records are compared. The table must still hold its deleted slots, since records are matched to
 * slots by order.
 */
#include "formats/players/PlayerMerge.h"

#include <algorithm>

#include "text/TextHelpers.h"

namespace {

PlayerRecord FromBytes(const RecordBytes& bytes) {
    PlayerRecord record;
    std::copy_n(bytes.begin(), PlayerRecord::kSize, record.bytes.begin());
    return record;
}

RecordBytes ToBytes(const PlayerRecord& record) { return {record.bytes.begin(), record.bytes.end()}; }

// Rounds down, so a partial record at the end would be dropped silently; ComesFrom tests the
// remainder before calling this.
std::vector<PlayerRecord> AllRecords(const std::vector<uint8_t>& file) {
    std::vector<PlayerRecord> records(file.size() / PlayerRecord::kSize);
    for (size_t i = 0; i < records.size(); ++i)
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(i * PlayerRecord::kSize), PlayerRecord::kSize,
                    records[i].bytes.begin());
    return records;
}

bool ComesFrom(const std::vector<uint8_t>& read, const PlayerTable& table) {
    if (read.size() % PlayerRecord::kSize != 0) return false;
    // Compares the number of live records, not their contents. Slots deleted in the editor still
    // count, as they were live when read.
    const auto records = AllRecords(read);
    return std::count_if(records.begin(), records.end(), [](const PlayerRecord& r) { return !r.IsDeleted(); }) ==
           static_cast<std::ptrdiff_t>(table.slots.size());
}

// What showing the player and the deletes would have made of the record read.
bool OnlyReworked(const PlayerRecord& read, const PlayerRecord& mine, const PositionsGone& gone) {
    PlayerRecord expected = FromBytes(WithPositionsGone(ToBytes(read), gone));
    // The plain form is tried first, because a player who was never shown keeps the Real Name in
    // its own case.
    if (mine.bytes == expected.bytes) return true;
    expected.SetText(PlayerFields::RealName, UpperText(expected.Text(PlayerFields::RealName)));
    return mine.bytes == expected.bytes;
}

}  // namespace

std::optional<int> PositionsGone::After(int position) const {
    if (std::binary_search(positions.begin(), positions.end(), position)) return std::nullopt;
    // Subtracts the gone positions in front: with 1 and 3 gone, 2 becomes 1 and 4 becomes 2. Both
    // searches rely on the ascending order.
    return position -
           static_cast<int>(std::lower_bound(positions.begin(), positions.end(), position) - positions.begin());
}

PositionsGone DeletedPlayers(const std::vector<uint8_t>& read, const PlayerTable& table) {
    PositionsGone gone;
    // An empty result can mean no deletes or a table that does not fit; EditedPlayers makes its
    // own check first to tell them apart.
    if (!ComesFrom(read, table)) return gone;
    // The slot number serves as the position read, because the slots were filled with the live
    // records in file order.
    for (int slot = 0; slot <= table.LastUsedSlot(); ++slot)
        if (table.slots[static_cast<size_t>(slot)].IsDeleted()) gone.positions.push_back(slot);
    return gone;
}

RecordBytes WithPositionsGone(RecordBytes bytes, const PositionsGone& gone) {
    if (!gone.Any()) return bytes;
    PlayerRecord record = FromBytes(bytes);
    if (record.IsDeleted()) return bytes;
    const int32_t spouse = record.Number(PlayerFields::MarriedTo);
    if (spouse < 0) return bytes;
    // A spouse who is gone has no new position, which is stored as -1 for unmarried.
    record.SetNumber(PlayerFields::MarriedTo, gone.After(spouse).value_or(-1));
    return ToBytes(record);
}

std::optional<std::vector<EditedRecord>> EditedPlayers(const std::vector<uint8_t>& read, const PlayerTable& table) {
    if (!ComesFrom(read, table)) return std::nullopt;
    const PositionsGone gone = DeletedPlayers(read, table);
    std::vector<EditedRecord> edited;
    size_t slot = 0;
    for (const PlayerRecord& record : AllRecords(read)) {
        if (record.IsDeleted()) {
            // Already deleted: the save leaves it out, as every save compacts the file.
            edited.push_back({ToBytes(record), std::nullopt, false});
            continue;
        }
        // Advances for live records only; the count checked by ComesFrom keeps the index inside
        // the table.
        const PlayerRecord& mine = table.slots[slot++];
        edited.push_back({ToBytes(record), ToBytes(mine), !OnlyReworked(record, mine, gone)});
    }
    return edited;
}

std::optional<std::vector<MergedRecord>> MergePlayers(const std::vector<uint8_t>& read, const PlayerTable& table,
                                                      const std::vector<uint8_t>& now) {
    const auto edited = EditedPlayers(read, table);
    if (!edited) return std::nullopt;
    const PositionsGone gone = DeletedPlayers(read, table);
    // The game's records still use the positions from before the deletes, so the callback brings
    // their references into line with the table's.
    auto merged = MergeRecords(*edited, now, PlayerRecord::kSize,
                               [&gone](RecordBytes record) { return WithPositionsGone(std::move(record), gone); });
    if (!merged) return std::nullopt;
    for (MergedRecord& record : *merged)
        if (record.Conflict() && FromBytes(*record.taken).IsDeleted()) record.theirs.reset();
    return merged;
}
