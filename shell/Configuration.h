#pragma once
// The editor's program-wide configuration: the record read from VEX.CFG at
// start-up, of which the editor uses Palette and LordPath.
#include <string>

#include "formats/config/ConfigRecord.h"

ConfigRecord& Configuration();
// Reads VEX.CFG at path into Configuration().
void ReadConfiguration(const std::string& path);
// Copies LordPath into the LORD directory.
void TakeLordDirectory();
