/*
 * Holds one configuration record and the LORD directory taken from it. ReadConfiguration must run
 * before TakeLordDirectory, and LordFile depends on the directory that was set last.
 */
#include "setup/Configuration.h"

#include "console/FileTools.h"

namespace {

ConfigRecord configuration;
std::string lordDirectory;

constexpr size_t kLordDirectoryMax = 67;

}  // namespace

ConfigRecord& Configuration() { return configuration; }

void ReadConfiguration() { configuration = ReadConfigFile(); }

void TakeLordDirectory() { SetLordDirectory(configuration.LordPath.Value()); }

const std::string& LordDirectory() { return lordDirectory; }

void SetLordDirectory(std::string_view dosPath) {
    // A shorter path is taken whole; a longer one is cut.
    lordDirectory = std::string(dosPath.substr(0, kLordDirectoryMax));
}

std::string LordFile(std::string_view bareName) {
    return ResolvePath(HostDirectory(lordDirectory) + std::string(bareName));
}
