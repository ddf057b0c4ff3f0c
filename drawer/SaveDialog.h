#pragma once
// The two questions of a save (which encoding, how many lines) and the
// rewrite of the menu's file.
#include <cstdint>
#include <vector>

#include "formats/menus/MenuFileDisk.h"

// read is the file as the drawer last read or wrote it: a file that another
// program changed since is written over only when the sysop says so, and
// read then becomes what was written.
void SaveMenu(const MenuFilePaths& files, const MenuEntry& menu, const MenuCanvas& canvas, int screenRows,
              std::vector<uint8_t>& read);
