#pragma once
// The two questions of a save (which encoding, how many lines), the
// questions before anything would be lost, and the rewrite of the menu's file.
#include "formats/menus/MenuFileDisk.h"

// What the drawer knows of the menu's file.
struct LoadedMenu {
    MenuEntry Entry;
    SharedMenuFile Read;        // the file as the drawer last read or wrote it
    bool LinesDropped = false;  // the section goes on below the canvas
};

// True when the file was written; menu.Read then holds what was written. A
// file that another program changed since it was read is written over only
// when the sysop says so.
bool SaveMenu(const MenuFilePaths& files, LoadedMenu& menu, const MenuCanvas& canvas, int screenRows);
