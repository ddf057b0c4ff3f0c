#pragma once
// Rewrites a VEX.CFG of the older 137-byte layout in the current layout.
#include "files/ProgramFolders.h"
#include "formats/config/ConfigRecord.h"

// The current record for an old one: its texts kept, the rest defaults.
ConfigRecord UpgradedRecord(const LegacyConfigRecord& old);
// The whole program; returns the exit code: 0 when VEX.CFG is upgraded or
// already current, 1 without VEX.CFG (the editor's folder's).
int RunUpgrade(const ProgramFolders& folders);
