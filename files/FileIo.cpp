#include "files/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "files/FileDescriptor.h"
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

// One write, so a reader never sees a message in two parts, then a flush.
std::optional<WriteFailure> AppendOnce(int fd, const std::vector<uint8_t>& bytes) {
    ssize_t put;
    do put = write(fd, bytes.data(), bytes.size());
    while (put < 0 && errno == EINTR);
    if (put < 0) return WriteFailure{"write failed", errno};
    if (put != static_cast<ssize_t>(bytes.size())) return WriteFailure{"write failed", 0};  // a part, no reason given
    if (fsync(fd) != 0) return WriteFailure{"write failed", errno};
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> ReadFilePrefix(const std::string& path, size_t count) {
    Descriptor file(ResolvePath(path), path, kReadFlags);
    file.RegularFile(path);
    auto bytes = ReadUpTo(file, path, count);
    file.Close();
    if (bytes.size() < count) FileFail(kErrorReadPastEnd, path, "file shorter than its record");
    return bytes;
}

std::vector<uint8_t> ReadWholeFile(const std::string& path, size_t limit) {
    Descriptor file(ResolvePath(path), path, kReadFlags);
    const auto size = static_cast<uintmax_t>(file.RegularFile(path).st_size);
    if (size > limit) RefuseSize(path, size, limit);
    // One byte more tells a file that grows while it is read.
    auto bytes = ReadUpTo(file, path, limit + 1);
    file.Close();
    if (bytes.size() > limit) RefuseSize(path, bytes.size(), limit);
    return bytes;
}

bool FileStillHolds(const std::string& path, const std::vector<uint8_t>& bytes) {
    try {
        Descriptor file(ResolvePath(path), path, kReadFlags);
        if (static_cast<uintmax_t>(file.RegularFile(path).st_size) != bytes.size()) return false;
        return ReadUpTo(file, path, bytes.size() + 1) == bytes;
    } catch (const RunTimeError&) {
        return false;  // gone, unreadable or no longer a file: not what was read
    }
}

void AppendFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    Descriptor file(ResolvePath(path), path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK, 0666);
    const struct stat before = file.RegularFile(path);
    RefuseReadOnly(before, path);
    if (const std::optional<WriteFailure> failure = AppendOnce(file.Get(), bytes)) {
        // A reader of the file would take a part for the whole: cut it back.
        if (ftruncate(file.Get(), before.st_size) == 0) fsync(file.Get());
        FileFailWrite(path, *failure);
    }
    if (const int error = file.Close()) FileFailWrite(path, {"close failed", error});
}
