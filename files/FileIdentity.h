#pragma once
// Which file a path named when this program last read or wrote it, so a
// save can tell the very file it read from another one put in its place.
#include <sys/stat.h>

#include <optional>
#include <string>

struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// host path is the resolved path (ResolvePath) of the file.
void RememberIdentity(const std::string& hostPath, const struct stat& status);
std::optional<FileIdentity> RememberedIdentity(const std::string& hostPath);
