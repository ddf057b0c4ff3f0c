/*
 * Owns the single configuration record; ReadConfiguration must fill it before TakeLordDirectory
 * passes its path on.
 */
#include "shell/Configuration.h"

#include "files/LordDirectory.h"

namespace {

ConfigRecord configuration;

}  // namespace

ConfigRecord& Configuration() { return configuration; }

void ReadConfiguration() { configuration = ReadConfigFile(); }

void TakeLordDirectory() { SetLordDirectory(configuration.LordPath.Value()); }
