/*
 * Keeps the device and inode last seen at each path, for as long as the process runs.
 */
#include "files/FileIdentity.h"

#include <map>

namespace {

std::map<std::string, FileIdentity>& Remembered() {
    static std::map<std::string, FileIdentity> identities;
    return identities;
}

}  // namespace

void RememberIdentity(const std::string& hostPath, const struct stat& status) {
    Remembered().insert_or_assign(hostPath, IdentityOf(status));
}

std::optional<FileIdentity> RememberedIdentity(const std::string& hostPath) {
    const auto found = Remembered().find(hostPath);
    // A path not yet read or saved has no entry, and FileStillHolds then compares size and content
    // alone.
    if (found == Remembered().end()) return std::nullopt;
    return found->second;
}
