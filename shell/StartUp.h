#pragma once
// The editor's main block: the checks before the display is touched, then
// VEX.DAT, the main menu and the end. Returns the exit code.
#include "console/VideoControl.h"

inline constexpr int kExitMissingFile = 1;

int RunEditor();
