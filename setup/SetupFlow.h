#pragma once
// The setup program from its first look at the display to its exit code:
// VEX.CFG read (or a new record built), the menus, the save on leaving and
// the user's display given back.
int RunSetup();
// setup's two menus, File (its second item is Exit) and Settings.
void AddSetupMenus();
