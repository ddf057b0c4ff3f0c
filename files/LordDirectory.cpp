/*
 * Holds one directory for the whole process in DOS form, cut to length when set and mapped to the
 * host at each lookup.
 */
#include "files/LordDirectory.h"

#include "files/FileTools.h"

namespace {

std::string lordDirectory;

}  // namespace

const std::string& LordDirectory() { return lordDirectory; }

void SetLordDirectory(std::string_view dosPath) { lordDirectory = std::string(dosPath.substr(0, kLordPathMax)); }

std::string LordFile(std::string_view bareName) {
    return ResolvePath(HostDirectory(lordDirectory) + std::string(bareName));
}
