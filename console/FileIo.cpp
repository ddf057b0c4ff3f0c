#include "console/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "console/FileTools.h"

namespace {

[[noreturn]] void Fail(int number, const std::string& path, const char* what) {
    throw RunTimeError(number, path + ": " + what);
}

// The host's error number, never 0: a failure must not end as success.
[[noreturn]] void FailWithErrno(int fallback, const std::string& path, const char* what) {
    const int number = errno != 0 ? errno : fallback;
    throw RunTimeError(number, path + ": " + what + " (" + std::strerror(number) + ")");
}

// Owns a descriptor; closing is explicit so its failure can be reported.
class Descriptor {
public:
    // name is the caller's spelling of path, for the error report.
    Descriptor(const std::string& path, const std::string& name, int flags, mode_t mode = 0)
        : fd_(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (fd_ < 0) FailWithErrno(ENOENT, name, "cannot open");
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    int Get() const { return fd_; }
    // Returns false when the host reports a failure.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0;
    }

private:
    int fd_;
};

// Reads up to count bytes; stops early only at the end of the file.
std::vector<uint8_t> ReadUpTo(const std::string& path, size_t count) {
    Descriptor file(ResolvePath(path), path, O_RDONLY);
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    while (bytes.size() < count) {
        const size_t want = std::min(sizeof chunk, count - bytes.size());
        const ssize_t got = read(file.Get(), chunk, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Fail(kErrorReadPastEnd, path, "read failed");
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    file.Close();
    return bytes;
}

void WriteAll(int fd, const std::string& path, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) Fail(kErrorWrite, path, "write failed");
        done += static_cast<size_t>(put);
    }
}

// A symbolic link is replaced at its target, so the link itself survives.
std::string ReplaceTarget(const std::string& path) {
    char target[PATH_MAX];
    if (realpath(path.c_str(), target) != nullptr) return target;
    return path;
}

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name beside the target that does not exist yet.
std::string TemporaryName(const std::string& target, int attempt) {
    const size_t slash = target.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    return directory + "." + base + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
}

// Owner and group where the process may give them away; otherwise its own stay.
bool KeepOwner(int fd, const struct stat& original) {
    return fchown(fd, original.st_uid, original.st_gid) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), original.st_gid) == 0;
}

// Fills a newly created file and closes it; on any failure the file is
// removed. name is the caller's spelling, for the error report.
void FillNewFile(int fd, const std::string& name, const std::string& file,
                 const struct stat* original, const std::vector<uint8_t>& bytes) {
    try {
        if (original != nullptr) {
            KeepOwner(fd, *original);  // before the mode: a change of owner clears set-id bits
            if (fchmod(fd, original->st_mode & 07777) != 0)
                FailWithErrno(kErrorWrite, name, "cannot keep permissions");
        }
        WriteAll(fd, name, bytes);
        if (fsync(fd) != 0) Fail(kErrorWrite, name, "flush failed");
    } catch (...) {
        close(fd);
        unlink(file.c_str());
        throw;
    }
    if (close(fd) != 0) {
        unlink(file.c_str());
        Fail(kErrorWrite, name, "close failed");
    }
}

// Writes bytes to a new temporary file beside target and returns its name.
std::string WriteTemporary(const std::string& name, const std::string& target,
                           const struct stat* original, const std::vector<uint8_t>& bytes) {
    for (int attempt = 0;; ++attempt) {
        const std::string temporary = TemporaryName(target, attempt);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST && attempt < 100) continue;
        if (fd < 0) FailWithErrno(EACCES, name, "cannot create");
        FillNewFile(fd, name, temporary, original, bytes);
        return temporary;
    }
}

// The file that a replacement renames over, and its state when it exists.
struct ReplaceTargetState {
    std::string target;
    struct stat original;
    bool exists;
};

ReplaceTargetState PrepareReplace(const std::string& path) {
    ReplaceTargetState state;
    state.target = ReplaceTarget(ResolvePath(path));
    state.exists = stat(state.target.c_str(), &state.original) == 0;
    // As on the PC, a read-only file is not written, whoever the process is.
    if (state.exists && (state.original.st_mode & 0222) == 0) Fail(EACCES, path, "file is read-only");
    return state;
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

std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t count) {
    auto bytes = ReadUpTo(path, count);
    if (bytes.size() < count) Fail(kErrorReadPastEnd, path, "file shorter than its record");
    return bytes;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    return ReadUpTo(path, SIZE_MAX);
}

std::optional<std::string> WhyCannotSave(const std::string& path) {
    const std::string target = ReplaceTarget(ResolvePath(path));
    struct stat st {};
    if (stat(target.c_str(), &st) == 0 && (st.st_mode & 0222) == 0) return "is read-only";
    // The new version is written beside the file and renamed over it.
    if (access(DirectoryOf(target).c_str(), W_OK | X_OK) != 0)
        return errno == ENOENT ? "is in a missing folder" : "is in a write-protected folder";
    return std::nullopt;
}

void ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const ReplaceTargetState state = PrepareReplace(path);
    const std::string temporary =
        WriteTemporary(path, state.target, state.exists ? &state.original : nullptr, bytes);
    if (rename(temporary.c_str(), state.target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        errno = error;
        FailWithErrno(EACCES, path, "cannot rename");
    }
    FlushDirectoryOf(state.target);
}

void ReplaceFileThrough(const std::string& path, const std::string& scratch,
                        const std::vector<uint8_t>& bytes) {
    const ReplaceTargetState state = PrepareReplace(path);
    const std::string scratchFile = ResolvePath(scratch);
    // An old scratch file is replaced, never written through (it may be a link).
    if (unlink(scratchFile.c_str()) != 0 && errno != ENOENT) FailWithErrno(EACCES, scratch, "cannot delete");
    const int fd = open(scratchFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) FailWithErrno(EACCES, scratch, "cannot create");
    FillNewFile(fd, scratch, scratchFile, state.exists ? &state.original : nullptr, bytes);
    if (rename(scratchFile.c_str(), state.target.c_str()) != 0) FailWithErrno(EACCES, path, "cannot rename");
    FlushDirectoryOf(state.target);
}

void AppendFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Without blocking: a FIFO in the file's place must not hang the program.
    Descriptor file(ResolvePath(path), path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY, 0666);
    struct stat before;
    if (fstat(file.Get(), &before) != 0) FailWithErrno(kErrorWrite, path, "cannot examine");
    if (!S_ISREG(before.st_mode)) Fail(EINVAL, path, "not a regular file");
    // As on the PC, a read-only file is not written, whoever the process is.
    if ((before.st_mode & 0222) == 0) Fail(EACCES, path, "file is read-only");
    ssize_t put;
    do put = write(file.Get(), bytes.data(), bytes.size());
    while (put < 0 && errno == EINTR);
    if (put != static_cast<ssize_t>(bytes.size()) || fsync(file.Get()) != 0) {
        // A reader of the file would take a part for the whole: cut it back.
        if (ftruncate(file.Get(), before.st_size) == 0) fsync(file.Get());
        Fail(kErrorWrite, path, "write failed");
    }
    if (!file.Close()) Fail(kErrorWrite, path, "close failed");
}
