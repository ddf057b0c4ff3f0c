/*
 * Holds the one configuration record; TakeLordDirectory passes on its LordPath, so
 * ReadConfiguration has to run first.
 */
#include "shell/Configuration.h"

#include "files/LordDirectory.h"

namespace {

ConfigRecord configuration;

}  // namespace

ConfigRecord& Configuration() { return configuration; }

void ReadConfiguration(const std::string& path) { configuration = ReadConfigFile(path); }

void TakeLordDirectory() { SetLordDirectory(configuration.LordPath.Value()); }
