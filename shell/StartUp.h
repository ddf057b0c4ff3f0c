#pragma once
// The editor's main block: the checks before the display is touched, then
// VEX.DAT, the main menu and the end. Returns the exit code.
#include "console/VideoControl.h"
#include "files/ProgramFolders.h"

inline constexpr int kExitMissingFile = 1;

// VEX.CFG (and VEX.DAT first) in the editor's folder; the tools keep their
// own files in the state folder.
int RunEditor(const ProgramFolders& folders);
