#pragma once
// The editor's program-wide configuration: the record read at start-up and
// the LORD directory that every tool puts in front of a bare file name.
#include <string>
#include <string_view>

#include "setup/ConfigRecord.h"

ConfigRecord& Configuration();
// Reads VEX.CFG into Configuration().
void ReadConfiguration();
// Copies LordPath (at most 67 characters) into the LORD directory.
void TakeLordDirectory();
const std::string& LordDirectory();
void SetLordDirectory(std::string_view dosPath);  // for tests
// The host path of a LORD file: the LORD directory mapped to the host, then
// the bare name, matched without case.
std::string LordFile(std::string_view bareName);
