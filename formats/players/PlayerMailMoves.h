#pragma once
// A player's mail file is numbered by the player's position, so a save that
// deletes players moves the mail of every later player down with it.
#include <cstdint>
#include <string>
#include <vector>

#include "files/StateFolder.h"
#include "formats/records/RecordFileMerge.h"

// Replaces PLAYER.DAT at path, read as `read` just before, with bytes and,
// in the same folder, sets the mail of each deleted player aside (under a
// name the game never reads, SetAsideMailName: "mail3.dat" becomes
// "mail3.dat.deleted-STAMP") and renames the mail files behind it down, in
// ascending order (mail2.dat becomes mail1.dat when player 1 is deleted).
// With mail to move, the whole change is a plan first (files/PlannedChange.h),
// so a kill half-way is finished by the next start; without, the file is
// replaced as a record file (ReplaceRecordFile: in place, record by record).
// places says where each record read went in bytes (PlacesTaken), for the
// next start to merge what the game wrote since a kill.
// A failure half-way puts every mail file back where it was and leaves
// PLAYER.DAT as it was; RunTimeError then names what failed.
void ReplacePlayersMovingMail(const StateFolder& state, const std::string& path, const std::vector<uint8_t>& read,
                              const std::vector<uint8_t>& bytes, const PositionsGone& gone,
                              const std::vector<int64_t>& places, const std::string& stamp);
