#pragma once
// LORD keeps running while the sysop edits, and a player who logs in
// changes the game's files. A tool that loaded a file asks here before it
// writes the file back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// True when the tool may write its edits: the file still holds the bytes
// the tool read, or it changed and the sysop chose, in a box over the
// current screen, to write over it. False when the sysop keeps the file as
// it is now; the box says that the edits are then lost. name is the file's
// name as the box shows it.
bool MayWriteOver(const std::string& path, const std::vector<uint8_t>& read, std::string_view name);
// The box alone, for a tool that has compared the file itself.
bool SysopWritesOver(std::string_view name);
