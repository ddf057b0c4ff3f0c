#pragma once
// The editor's main block: the checks before the display is touched, then
// VEX.DAT, the main menu and the end. Returns the exit code.
inline constexpr int kExitMissingFile = 1;
inline constexpr int kExitNoVga = 942;  // the operating system sees 174

int RunEditor();
