/*
 * Tests folders and files before they are used and puts new contents in place by rename. Reading
 * goes through OpenOwnFile, which judges the opened descriptor, so the file checked is the file
 * read; writing goes through CreateOwnFile under a fresh name. A folder's refusal is returned as
 * text, while reading and WriteOwnFile throw.
 */
#include "files/OwnFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/FileIo.h"
#include "files/TemporaryNames.h"

namespace {

// Why a file or folder (its lstat status) is not one of VEX's own.
std::optional<std::string> NotOurs(const struct stat& status) {
    // Needs lstat's status: stat would describe the link's target and this test would never hold.
    if (S_ISLNK(status.st_mode)) return "is a symbolic link";
    if (status.st_uid != geteuid()) return "belongs to another user";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OwnFolderRefusal(const std::string& folder, bool make) {
    // Made only when missing; the checks below still run on every use.
    struct stat status {};
    bool found = lstat(folder.c_str(), &status) == 0;
    if (!found && errno == ENOENT && make) {
        // EEXIST means another process made it since the lstat; the second lstat then examines
        // whatever is there.
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "cannot be made";
        found = lstat(folder.c_str(), &status) == 0;
    }
    if (!found) return "cannot be examined";
    if (std::optional<std::string> why = NotOurs(status)) return why;
    if (!S_ISDIR(status.st_mode)) return "is not a folder";
    // The write bits of group and others: 0755 passes, 0775 is refused.
    if ((status.st_mode & 0022) != 0) return "is writable by others";
    return std::nullopt;
}

Descriptor OpenOwnFile(const std::string& path) {
    int error = 0;
    // O_NONBLOCK lets the open of a FIFO return instead of waiting for a writer, so that the check
    // for a regular file is reached.
    Descriptor file = Descriptor::TryOpen(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0, error);
    if (!file.IsOpen() && error == ELOOP) FileFail(ELOOP, path, "is a symbolic link");
    if (!file.IsOpen()) FileFailHost(error, ENOENT, path, "cannot open");
    const struct stat status = file.RegularFile(path);
    if (status.st_uid != geteuid()) FileFail(EPERM, path, "belongs to another user");
    // The count is 0 when the file was removed after it was opened; that is refused too.
    if (status.st_nlink != 1) FileFail(EMLINK, path, "has " + std::to_string(status.st_nlink) + " names (hard links)");
    return file;
}

std::vector<uint8_t> ReadOwnFile(const std::string& path, size_t limit) {
    const Descriptor file = OpenOwnFile(path);
    // One byte more tells a file too large to be one of ours.
    std::vector<uint8_t> bytes = ReadUpTo(file, path, limit + 1);
    if (bytes.size() > limit)
        FileFail(EFBIG, path, "holds more than the " + std::to_string(limit) + " bytes such a file can");
    return bytes;
}

// Keep this to the single open call, which a signal handler may make. The umask still narrows
// mode.
int CreateOwnFile(const char* path, mode_t mode) {
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
}

void WriteOwnFile(const std::string& path, const std::vector<uint8_t>& bytes, mode_t mode) {
    // Names are random: a taken one is only tried again.
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string fresh = TemporaryName(path);
        const int fd = CreateOwnFile(fresh.c_str(), mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) FileFailHost(errno, EACCES, path, "cannot create");
        std::optional<WriteFailure> failure = WriteAllAt(fd, bytes.data(), bytes.size(), 0);
        // Flushed before the rename, so that path does not come to name contents still unwritten
        // after a crash.
        if (!failure && fsync(fd) != 0) failure = WriteFailure{"flush failed", errno};
        // Closed even after a failure, but the first failure is the one reported.
        if (close(fd) != 0 && !failure) failure = WriteFailure{"close failed", errno};
        if (!failure && rename(fresh.c_str(), path.c_str()) != 0) failure = WriteFailure{"rename failed", errno};
        if (!failure) return;
        // The cause is already stored in failure, so an errno set by unlink cannot replace it.
        unlink(fresh.c_str());
        FileFailWrite(path, *failure);
    }
    FileFailHost(EEXIST, EEXIST, path, "cannot create");
}
