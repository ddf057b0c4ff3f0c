/*
 * Turns the bytes of a player file into live records and back. LivePlayers does the splitting and
 * filtering for both loaders, and DeletePlayer only marks a slot, so slot numbers hold still while
 * positions shift. The bytes read travel with the loaded table because EditsOfTable compares
 * against them.
 */
#include "formats/players/PlayerFile.h"

#include <algorithm>

#include "files/FileIo.h"
#include "files/FileTools.h"
#include "formats/players/PlayerFormat.h"

std::vector<PlayerRecord> LivePlayers(const std::vector<uint8_t>& file) {
    // An empty file passes and yields no players; 300 bytes would leave 64 over and throw.
    if (file.size() % PlayerRecord::kSize != 0)
        throw RunTimeError(kErrorReadPastEnd, std::string(kPlayerFileName) + " ends inside a record (" +
                                                  std::to_string(file.size()) + " bytes)");
    std::vector<PlayerRecord> live;
    for (size_t at = 0; at < file.size(); at += PlayerRecord::kSize) {
        PlayerRecord record;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), PlayerRecord::kSize, record.bytes.begin());
        if (!record.IsDeleted()) live.push_back(record);
    }
    return live;
}

std::vector<uint8_t> PlayerFileBytes(const PlayerTable& table) {
    std::vector<uint8_t> bytes;
    bytes.reserve(table.slots.size() * PlayerRecord::kSize);
    for (const PlayerRecord& record : table.slots) bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
    return bytes;
}

int PlayerTable::SlotAtPosition(int position) const {
    if (position < 0) return -1;
    for (int slot = 0; slot <= LastUsedSlot(); ++slot) {
        if (slots[static_cast<size_t>(slot)].IsDeleted()) continue;
        // Compares before it decrements: with slot 1 deleted among three, position 1 skips past it
        // and returns slot 2.
        if (position-- == 0) return slot;
    }
    return -1;
}

void DeletePlayer(PlayerTable& table, int slot) {
    PlayerRecord& gone = table.slots[static_cast<size_t>(slot)];
    // A second delete of the same slot must stop here, or the references behind it would move down
    // twice.
    if (gone.IsDeleted()) return;
    // Earlier deletes have already renumbered the references, so this counts live slots instead of
    // using the slot number. Deleting position 1 turns spouse 1 into -1 and 2 into 1, and leaves 0
    // alone.
    const auto position = static_cast<int32_t>(std::count_if(table.slots.begin(), table.slots.begin() + slot,
                                                             [](const PlayerRecord& r) { return !r.IsDeleted(); }));
    gone.MarkDeleted();
    for (PlayerRecord& record : table.slots) {
        if (record.IsDeleted()) continue;
        const int32_t spouse = record.Number(PlayerFields::MarriedTo);
        if (spouse == position)
            record.SetNumber(PlayerFields::MarriedTo, -1);
        else if (spouse > position)
            record.SetNumber(PlayerFields::MarriedTo, spouse - 1);
    }
}

PlayerTableLoad LoadPlayerTable(const std::string& path) {
    PlayerTableLoad load;
    if (!FileTools::Exists(path)) return load;
    load.file = ReadWholeFile(path, kPlayerFileLimit);
    std::vector<PlayerRecord> live = LivePlayers(load.file);
    // Set ahead of the limit check so that a refused load still reports the count, with its table
    // left empty.
    load.livePlayers = static_cast<int>(live.size());
    if (load.livePlayers > kPlayerTableSlots) {
        load.outcome = PlayerTableLoad::Outcome::TooManyPlayers;
        return load;
    }
    load.outcome = PlayerTableLoad::Outcome::Loaded;
    load.table.slots = std::move(live);
    return load;
}

NameList LoadNameList(const std::string& path) {
    NameList list;
    if (!FileTools::Exists(path)) return list;
    list.present = true;
    for (const PlayerRecord& record : LivePlayers(ReadWholeFile(path, kPlayerFileLimit)))
        list.names.push_back(record.Text(PlayerFields::Handle));
    return list;
}

std::optional<RecordEdits> EditsOfTable(const std::vector<uint8_t>& read, const PlayerTable& table) {
    std::vector<RecordBytes> live;
    live.reserve(table.slots.size());
    // Slots deleted in the editor go in too, so the list still lines up one to one with the live
    // records read.
    for (const PlayerRecord& record : table.slots) live.emplace_back(record.bytes.begin(), record.bytes.end());
    return EditsOfLive(kPlayerFormat, read, live);
}
