#pragma once
// The two questions of a save (which encoding, how many lines) and the
// rewrite of the menu's file.
#include "drawer/MenuFiles.h"

void SaveMenu(const MenuFilePaths& files, const MenuEntry& menu, const MenuCanvas& canvas, int screenRows);
