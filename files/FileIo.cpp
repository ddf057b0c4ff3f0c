#include "files/FileIo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "files/FileDescriptor.h"
#include "files/FileIdentity.h"
#include "files/FileTools.h"

namespace {

// Without blocking: a FIFO in the file's place must not hang the program
// before it is seen to be one.
constexpr int kReadFlags = O_RDONLY | O_NONBLOCK;

[[noreturn]] void RefuseSize(const std::string& path, uintmax_t size, size_t limit) {
    FileFail(
        EFBIG, path,
        "holds " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " its format can use");
}

// How long an append waits for another program's lock on the mail file.
constexpr int kLockAttempts = 40;
constexpr useconds_t kLockPause = 50000;

// The whole file locked for writing, as flock and as a POSIX record lock
// (the one DOS emulators map a game's own locks to); false when another
// program keeps it locked.
bool LockForAppend(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (fcntl(fd, F_SETLK, &whole) == 0) return true;
            flock(fd, LOCK_UN);
        }
        usleep(kLockPause);
    }
    return false;
}

struct Appended {
    size_t written = 0;  // how many of the bytes reached the file
    std::optional<WriteFailure> failure;
};

// The bytes at the end of the file, flushed. A write that stops part way
// goes on with the rest, so a failure reports the host's real reason.
Appended AppendAll(int fd, const std::vector<uint8_t>& bytes) {
    Appended result;
    while (result.written < bytes.size()) {
        const ssize_t put = write(fd, bytes.data() + result.written, bytes.size() - result.written);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            result.failure = WriteFailure{"write failed", errno};
            return result;
        }
        if (put == 0) {
            result.failure = WriteFailure{"write failed", ENOSPC};
            return result;
        }
        result.written += static_cast<size_t>(put);
    }
    if (fsync(fd) != 0) result.failure = WriteFailure{"flush failed", errno};
    return result;
}

// Takes exactly our own bytes out again (they end where the file position
// is), so whatever another program appended after them stays. True when
// the file is as it was before the append.
bool TakeBack(int fd, size_t written) {
    if (written == 0) return true;
    const off_t end = lseek(fd, 0, SEEK_CUR);
    struct stat now {};
    if (end < static_cast<off_t>(written) || fstat(fd, &now) != 0) return false;
    const off_t start = end - static_cast<off_t>(written);
    std::vector<uint8_t> after(static_cast<size_t>(now.st_size > end ? now.st_size - end : 0));
    if (!after.empty()) {
        // The descriptor only writes: what follows ours is read through one of
        // its own on the same file. And Linux's pwrite appends, whatever the
        // offset, while the descriptor appends.
        int error = 0;
        const Descriptor reader = Descriptor::TryOpen("/proc/self/fd/" + std::to_string(fd), O_RDONLY, 0, error);
        if (!reader.IsOpen() ||
            pread(reader.Get(), after.data(), after.size(), end) != static_cast<ssize_t>(after.size()))
            return false;
        const int flags = fcntl(fd, F_GETFL);
        if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_APPEND) != 0) return false;
        if (WriteAllAt(fd, after.data(), after.size(), start)) return false;
    }
    return ftruncate(fd, start + static_cast<off_t>(after.size())) == 0 && fsync(fd) == 0;
}

}  // namespace

std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t count) {
    const std::string host = ResolvePath(path);
    Descriptor file(host, path, kReadFlags);
    RememberIdentity(host, file.RegularFile(path));
    auto bytes = ReadUpTo(file, path, count);
    file.Close();
    if (bytes.size() < count) FileFail(kErrorReadPastEnd, path, "file shorter than its record");
    return bytes;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t limit) {
    const std::string host = ResolvePath(path);
    Descriptor file(host, path, kReadFlags);
    const struct stat status = file.RegularFile(path);
    RememberIdentity(host, status);
    const auto size = static_cast<uintmax_t>(status.st_size);
    if (size > limit) RefuseSize(path, size, limit);
    // One byte more tells a file that grows while it is read.
    auto bytes = ReadUpTo(file, path, limit + 1);
    file.Close();
    if (bytes.size() > limit) RefuseSize(path, bytes.size(), limit);
    return bytes;
}

bool FileStillHolds(const std::string& path, const std::vector<uint8_t>& bytes) {
    try {
        const std::string host = ResolvePath(path);
        // A link or another file in its place is not the file that was read.
        Descriptor file(host, path, kReadFlags | O_NOFOLLOW);
        const struct stat status = file.RegularFile(path);
        const std::optional<FileIdentity> read = RememberedIdentity(host);
        if (read && *read != IdentityOf(status)) return false;
        if (static_cast<uintmax_t>(status.st_size) != bytes.size()) return false;
        return ReadUpTo(file, path, bytes.size() + 1) == bytes;
    } catch (const RunTimeError&) {
        return false;  // gone, unreadable or no longer a file: not what was read
    }
}

void AppendFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string host = ResolvePath(path);
    // Made exclusively first, so a failure knows whether the file is ours to remove.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW;
    int error = 0;
    Descriptor made = Descriptor::TryOpen(host, kFlags | O_CREAT | O_EXCL, 0666, error);
    const bool created = made.IsOpen();
    // O_EXCL meets a link itself, dangling or not, as a name that is taken.
    if (!created && error != EEXIST) FileFailHost(error, EACCES, path, "cannot create");
    Descriptor file = created ? std::move(made) : Descriptor::TryOpen(host, kFlags, 0, error);
    if (!file.IsOpen() && error == ELOOP)
        FileFail(ELOOP, path, "is a symbolic link, and no file is written through a link");
    if (!file.IsOpen()) FileFailHost(error, ENOENT, path, "cannot open");
    RefuseReadOnly(file.RegularFile(path), path);
    if (!LockForAppend(file.Get())) FileFail(EAGAIN, path, "is locked by another program; try again in a moment");
    const Appended appended = AppendAll(file.Get(), bytes);
    if (appended.failure) {
        // A reader of the file would take a part for the whole.
        const bool restored = TakeBack(file.Get(), appended.written);
        struct stat now {};
        if (created && restored && fstat(file.Get(), &now) == 0 && now.st_size == 0) unlink(host.c_str());
        FileFailWrite(path, *appended.failure);
    }
    // Written and flushed: a failing close cannot take the message away.
    file.Close();
}
