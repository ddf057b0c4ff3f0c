/*
 * Reads and writes the player file as a run of records of one fixed size. Both loaders take a
 * missing file as an ordinary result and pass the bytes of an existing one through LivePlayers,
 * which leaves out deleted records. Slots therefore count live players, not places in the file.
 */
#include "players/PlayerFile.h"

#include <algorithm>

#include "console/FileIo.h"
#include "console/FileTools.h"

std::vector<PlayerRecord> LivePlayers(const std::vector<uint8_t>& file) {
    // A file of uneven size is refused before copying, as the loop below relies on whole records.
    if (file.size() % PlayerRecord::kSize != 0)
        throw RunTimeError(kErrorReadPastEnd, std::string(kPlayerFileName) +
                                                  " ends inside a record (" +
                                                  std::to_string(file.size()) + " bytes)");
    std::vector<PlayerRecord> live;
    for (size_t at = 0; at < file.size(); at += PlayerRecord::kSize) {
        PlayerRecord record;
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), PlayerRecord::kSize,
                    record.bytes.begin());
        if (!record.IsDeleted()) live.push_back(record);
    }
    return live;
}

// Writes every slot, including one marked deleted since loading; only the next load leaves it out.
std::vector<uint8_t> PlayerFileBytes(const PlayerTable& table) {
    std::vector<uint8_t> bytes;
    bytes.reserve(table.slots.size() * PlayerRecord::kSize);
    for (const PlayerRecord& record : table.slots)
        bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end());
    return bytes;
}

PlayerTableLoad LoadPlayerTable(const std::string& path) {
    PlayerTableLoad load;
    if (!FileTools::Exists(path)) return load;
    std::vector<PlayerRecord> live = LivePlayers(ReadWholeFile(path));
    load.livePlayers = static_cast<int>(live.size());
    // The count is already set here, so the caller can tell how many there were although the table
    // stays empty.
    if (load.livePlayers > kPlayerTableSlots) {
        load.outcome = PlayerTableLoad::Outcome::TooManyPlayers;
        return load;
    }
    load.outcome = PlayerTableLoad::Outcome::Loaded;
    load.table.slots = std::move(live);
    return load;
}

void SavePlayerTable(const std::string& path, const PlayerTable& table) {
    ReplaceFile(path, PlayerFileBytes(table));
}

NameList LoadNameList(const std::string& path) {
    NameList list;
    if (!FileTools::Exists(path)) return list;
    list.present = true;
    for (const PlayerRecord& record : LivePlayers(ReadWholeFile(path))) {
        // Deleted records are gone by now and use up none of the entries.
        if (static_cast<int>(list.names.size()) == kNameListEntries) break;
        list.names.push_back(record.Text(PlayerFields::Handle));
    }
    return list;
}
