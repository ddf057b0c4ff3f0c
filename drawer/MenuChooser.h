#pragma once
// The screen on which one section of LORDTXT.DAT or LORDEXT.DAT is chosen.
#include <cstddef>
#include <optional>
#include <string>

#include "formats/menus/MenuFileDisk.h"

// The chosen entry; nothing on Esc, or at once when there is no section.
std::optional<MenuEntry> ChooseMenu(MenuFileCache& cache, const MenuFilePaths& files, int screenRows);
// An entry's name in at most width characters, as the chooser shows it: a
// later section of a name is numbered, and a name of blanks is put in
// quotes so that it can be seen.
std::string ShownEntryName(const MenuEntry& entry, size_t width);
