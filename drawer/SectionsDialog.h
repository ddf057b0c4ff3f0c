#pragma once
// Alt-N: a new section, a section renamed, a section deleted, in
// LORDTXT.DAT or LORDEXT.DAT, written as a save writes.
#include "drawer/SaveDialog.h"

// current is the menu on the canvas. True when the canvas was saved as a
// new section, which current then is; a rename or delete keeps current up
// to date with its file.
// The versions replaced, and journals of rewrites in place, go in state.
bool SectionsDialog(const StateFolder& state, MenuFileCache& cache, const MenuFilePaths& files, LoadedMenu& current,
                    const MenuCanvas& canvas, int screenRows);
