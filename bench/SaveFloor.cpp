/*
 * Replaces a file durably with plain system calls, after keeping its old bytes as a version. The
 * version and its folder entry are flushed before the new bytes are written, and those are flushed
 * before the rename, so at each step an old or a new whole copy is on disk. A failed step ends the
 * save with false.
 */
#include "bench/SaveFloor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "saving/VersionCompression.h"

namespace {

bool WriteFlushed(const std::string& path, const std::vector<uint8_t>& bytes) {
    // O_EXCL makes this fail when the name is already there.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool good = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
    // close comes first in the condition, so the descriptor is closed even after a failed write.
    return close(fd) == 0 && good;
}

bool FlushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool good = fsync(fd) == 0;
    return close(fd) == 0 && good;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size));
    // A short read gives an empty result, not part of the file.
    const bool whole = pread(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    close(fd);
    return whole ? bytes : std::vector<uint8_t>();
}

// "/a/b.dat" gives "/a".
std::string DirectoryOf(const std::string& path) { return path.substr(0, path.find_last_of('/')); }

}  // namespace

bool FloorSave(const std::string& path, const std::string& versions, FloorVersion version,
               const std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)>& next) {
    const std::vector<uint8_t> old = ReadAll(path);
    const std::string kept = versions + "/floor";
    // The version of the save before has to go, since WriteFlushed does not open an existing file.
    unlink(kept.c_str());
    const std::vector<uint8_t> stored = version == FloorVersion::Stored ? *StoredVersion(old) : old;
    if (!WriteFlushed(kept, stored) || !FlushFolder(versions)) return false;
    const std::string beside = path + ".floor";
    if (!WriteFlushed(beside, next(old))) return false;
    return rename(beside.c_str(), path.c_str()) == 0 && FlushFolder(DirectoryOf(path));
}
