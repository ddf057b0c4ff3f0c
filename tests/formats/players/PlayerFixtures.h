#pragma once
// Small PLAYER.DAT fixtures: records whose every byte is non-zero, so a
// byte lost or moved on the way through shows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/players/PlayerRecord.h"

inline PlayerRecord PatternPlayer(std::string_view handle, uint8_t seed = 1) {
    PlayerRecord record;
    for (size_t i = 0; i < record.bytes.size(); ++i) record.bytes[i] = static_cast<uint8_t>(seed + i * 7 + 1) | 0x01;
    record.SetText(PlayerFields::Handle, handle);
    return record;
}

inline std::vector<uint8_t> FileOf(const std::vector<PlayerRecord>& records) {
    std::vector<uint8_t> bytes;
    for (const PlayerRecord& r : records) bytes.insert(bytes.end(), r.bytes.begin(), r.bytes.end());
    return bytes;
}
