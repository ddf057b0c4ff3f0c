#pragma once
// The setup program from its first look at the display to its exit code:
// VEX.CFG read (or a new record built), the menus, the save on leaving and
// the user's display given back. VEX.CFG is the editor's folder's; the
// version it replaces and its edits for a hang-up go in the state folder.
#include "files/ProgramFolders.h"

int RunSetup(const ProgramFolders& folders);
// setup's two menus, File (its second item is Exit) and Settings.
void AddSetupMenus();
