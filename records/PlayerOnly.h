#pragma once
// What PLAYER.DAT's screen alone has: New Day, the delete dialog, the
// mail viewer's key, a spouse and a skill as they read, the list's alive
// and married cells, and opening and saving the file.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "records/RecordLayout.h"

// Hit points back to the maximum and the day's encounters forgotten.
void NewDay(std::span<uint8_t> record);
void NewDayFor(std::vector<RecordBytes>& records, int record);
// Asks first; a yes marks the player deleted, and every spouse still
// names the same player.
void AskToDelete(std::vector<RecordBytes>& records, int record);
void ShowMailOf(std::vector<RecordBytes>& records, int record);

// The spouse's Handle, colour codes and all.
std::string SpouseName(const FieldShown& shown);
// "Mastered" from the field's highest value on.
std::string SkillValue(const FieldShown& shown);
TableCell AliveCell(const std::vector<RecordBytes>& records, int record);
TableCell MarriedCell(const std::vector<RecordBytes>& records, int record);

std::optional<OpenedFile> OpenPlayers(const std::string& path);
