#pragma once
// The editor's program-wide configuration: the record read from VEX.CFG at
// start-up, of which the editor uses Palette and LordPath.
#include "formats/config/ConfigRecord.h"

ConfigRecord& Configuration();
// Reads VEX.CFG into Configuration().
void ReadConfiguration();
// Copies LordPath into the LORD directory.
void TakeLordDirectory();
