#include "files/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "files/FileDescriptor.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/TemporaryNames.h"

namespace {

// A symbolic link is replaced at its target, so the link itself survives.
std::string ReplaceTarget(const std::string& path) {
    char target[PATH_MAX];
    if (realpath(path.c_str(), target) != nullptr) return target;
    return path;
}

// The file that a replacement renames over, and its state when it exists.
struct ReplaceTargetState {
    std::string name;  // the caller's spelling, for the error report
    std::string target;
    struct stat original {};
    bool exists = false;
};

ReplaceTargetState PrepareReplace(const std::string& path) {
    ReplaceTargetState state;
    state.name = path;
    state.target = ReplaceTarget(ResolvePath(path));
    state.exists = stat(state.target.c_str(), &state.original) == 0;
    // As on the PC, a read-only file is not written, whoever the process is.
    if (state.exists && (state.original.st_mode & 0222) == 0) FileFail(EACCES, path, "file is read-only");
    return state;
}

// The directory takes no new name (it belongs to someone else, say).
bool RefusesNewNames(int error) { return error == EACCES || error == EPERM; }

// Owner and group where the process may give them away; otherwise its own stay.
bool KeepOwner(int fd, const struct stat& original) {
    return fchown(fd, original.st_uid, original.st_gid) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), original.st_gid) == 0;
}

// Fills a newly created file and closes it; on any failure the file is
// removed and the error names it.
void FillNewFile(int fd, const std::string& file, const ReplaceTargetState& state, const std::vector<uint8_t>& bytes) {
    try {
        if (state.exists) {
            KeepOwner(fd, state.original);  // before the mode: a change of owner clears set-id bits
            if (fchmod(fd, state.original.st_mode & 07777) != 0)
                FileFailWithErrno(kErrorWrite, file, "cannot keep permissions");
        }
        if (!WriteAllAt(fd, bytes.data(), bytes.size(), 0)) FileFailWrite(file, "write failed");
        if (fsync(fd) != 0) FileFailWrite(file, "flush failed");
    } catch (...) {
        close(fd);
        unlink(file.c_str());
        throw;
    }
    if (close(fd) != 0) {
        const int reason = errno;
        unlink(file.c_str());
        errno = reason;
        FileFailWrite(file, "close failed");
    }
}

// Creates file for a new version; -1 when the directory takes no new name
// but the file exists, so it can be rewritten in place.
int CreateNew(const std::string& file, const ReplaceTargetState& state) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || (state.exists && RefusesNewNames(errno)) || errno == EEXIST) return fd;
    FileFailWithErrno(EACCES, file, "cannot create");
}

// Writes bytes to a new temporary file beside the target and returns its
// name; nothing when the file is to be rewritten in place.
std::optional<std::string> WriteTemporary(const ReplaceTargetState& state, const std::vector<uint8_t>& bytes) {
    for (int attempt = 0;; ++attempt) {
        const std::string temporary = TemporaryName(state.target, attempt);
        const int fd = CreateNew(temporary, state);
        if (fd < 0 && errno == EEXIST && attempt < 100) continue;
        if (fd < 0 && errno == EEXIST) FileFailWithErrno(EEXIST, temporary, "cannot create");
        if (fd < 0) return std::nullopt;
        FillNewFile(fd, temporary, state, bytes);
        return temporary;
    }
}

// The new content over the old in the same file. The old bytes are kept in
// memory and written back when any step fails, so the file ends as it was
// or as it should be.
void RewriteInPlace(const ReplaceTargetState& state, const std::vector<uint8_t>& bytes) {
    Descriptor file(state.target, state.name, O_RDWR | O_NONBLOCK);
    const std::vector<uint8_t> original =
        ReadUpTo(file, state.name, static_cast<size_t>(file.RegularFile(state.name).st_size));
    const int fd = file.Get();
    const char* failed = !WriteAllAt(fd, bytes.data(), bytes.size(), 0)         ? "write failed"
                         : ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ? "truncate failed"
                         : fsync(fd) != 0                                       ? "flush failed"
                                                                                : nullptr;
    if (failed != nullptr) {
        const int reason = errno;
        if (WriteAllAt(fd, original.data(), original.size(), 0) &&
            ftruncate(fd, static_cast<off_t>(original.size())) == 0)
            fsync(fd);
        errno = reason;
        FileFailWrite(state.name, std::string(failed) + " in place");
    }
    if (!file.Close()) FileFailWrite(state.name, "close failed");
}

void RenameOver(const std::string& from, const ReplaceTargetState& state) {
    if (rename(from.c_str(), state.target.c_str()) != 0)
        FileFailWithErrno(EACCES, state.name, "cannot rename " + from + " over it");
}

// The new name is durable only once the directory is flushed too.
void FlushDirectoryOf(const std::string& target) {
    const int dir = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

}  // namespace

std::optional<std::string> WhyCannotSave(const std::string& path) {
    const std::string target = ReplaceTarget(ResolvePath(path));
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && (st.st_mode & 0222) == 0) return "is read-only";
    // The new version is written beside the file and renamed over it, or,
    // where the folder takes no new file, written over the file itself.
    if (access(DirectoryOf(target).c_str(), W_OK | X_OK) == 0) return std::nullopt;
    if (errno == ENOENT) return "is in a missing folder";
    if (exists && access(target.c_str(), W_OK) == 0) return std::nullopt;
    return exists ? "and its folder are write-protected" : "is in a write-protected folder";
}

void ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const ReplaceTargetState state = PrepareReplace(path);
    RemoveStaleTemporaries(state.target);
    const std::optional<std::string> temporary = WriteTemporary(state, bytes);
    if (!temporary) {
        RewriteInPlace(state, bytes);
        return;
    }
    try {
        RenameOver(*temporary, state);
    } catch (...) {
        unlink(temporary->c_str());
        throw;
    }
    FlushDirectoryOf(state.target);
}

void ReplaceFileThrough(const std::string& path, const std::string& scratch, const std::vector<uint8_t>& bytes) {
    const ReplaceTargetState state = PrepareReplace(path);
    const std::string scratchFile = ResolvePath(scratch);
    // An old scratch file is replaced, never written through (it may be a link).
    const bool cleared = unlink(scratchFile.c_str()) == 0 || errno == ENOENT;
    if (!cleared && !(state.exists && RefusesNewNames(errno))) FileFailWithErrno(EACCES, scratchFile, "cannot delete");
    const int fd = cleared ? CreateNew(scratchFile, state) : -1;
    if (fd < 0 && cleared && errno == EEXIST) FileFailWithErrno(EEXIST, scratchFile, "cannot create");
    if (fd < 0) {
        RewriteInPlace(state, bytes);
        return;
    }
    FillNewFile(fd, scratchFile, state, bytes);
    RenameOver(scratchFile, state);
    FlushDirectoryOf(state.target);
}
