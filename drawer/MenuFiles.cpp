/*
 * Builds the paths of the three menu files through LordFile; the list returned is empty, and a
 * load clears the canvas and returns false.
 */
#include "drawer/MenuFiles.h"

#include "setup/Configuration.h"

MenuFilePaths LordMenuFiles() {
    return {LordFile(kMenuTxtFileName), LordFile(kMenuExtFileName), LordFile(kMenuScratchFileName)};
}

std::vector<MenuEntry> ReadMenuList(const MenuFilePaths&) { return {}; }

bool LoadMenu(MenuCanvas& canvas, LoaderState&, const MenuFilePaths&, const MenuEntry&) {
    canvas.Clear();
    return false;
}

void WriteMenuSection(const MenuFilePaths&, const MenuEntry&, SaveFormat, const MenuCanvas&, int) {}
