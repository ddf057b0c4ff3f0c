#pragma once
// The screen on which one section of LORDTXT.DAT or LORDEXT.DAT is chosen.
#include <optional>

#include "formats/menus/MenuFileDisk.h"

// The chosen entry; nothing on Esc, or at once when there is no section.
std::optional<MenuEntry> ChooseMenu(MenuFileCache& cache, const MenuFilePaths& files, int screenRows);
