#pragma once
// What check finds in the files the tools know: damage (what the tools
// refuse, or what points at nothing) and notes (odd, but shipped so by
// LORD itself or harmless to it).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/RecordKind.h"

struct Finding {
    bool damage = false;
    std::string text;  // "PLAYER.DAT: ..."
};
using Findings = std::vector<Finding>;

Findings CheckConfig(const std::vector<uint8_t>& file);
Findings CheckVexDat(const std::vector<uint8_t>& file);
// Also the spouses; livePlayers is set to the number of live players.
Findings CheckPlayers(const std::vector<uint8_t>& file, int& livePlayers);
// The mail files' names in the LORD directory against the live players.
Findings CheckMailFiles(const std::vector<std::string>& names, int livePlayers);
Findings CheckEnemies(const std::vector<uint8_t>& file);
// A file of records that no other file refers to: whole records, texts within their room.
Findings CheckRecordFile(const RecordKind& kind, const std::vector<uint8_t>& file);
Findings CheckMenuFile(std::string_view name, const std::vector<uint8_t>& file);
// NORMSAY.DAT and the other files of lines; nothing for another name.
Findings CheckLineFile(std::string_view name, const std::vector<uint8_t>& file);
