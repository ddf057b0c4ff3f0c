/*
 * Opens, checks, reads and writes files through raw descriptors, keeping the host's reason for a
 * failure. Failures go two ways: opening through the constructor, checking the kind and reading
 * throw by way of FileFail, while TryOpen, Close and the write functions return the reason, so a
 * caller can undo its work before it reports. Descriptor owns its number throughout, with -1
 * standing for closed.
 */
#include "files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "errors/RunTimeError.h"
#include "files/FileIo.h"

namespace {

constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY;

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return nullptr;
}

std::string WithReason(std::string_view what, int error) {
    std::string text(what);
    if (error != 0) text += std::string(" (") + std::strerror(error) + ")";
    return text;
}

}  // namespace

void FileFail(int number, const std::string& name, std::string_view what) {
    throw RunTimeError(number, name + ": " + std::string(what), number == kErrorReadPastEnd ? 0 : number);
}

void FileFailHost(int error, int fallback, const std::string& name, std::string_view what) {
    const int number = error != 0 ? error : fallback;
    FileFail(number, name, WithReason(what, number));
}

void FileFailWrite(const std::string& name, const WriteFailure& failure, std::string_view where) {
    throw RunTimeError(kErrorWrite,
                       name + ": " + WithReason(std::string(failure.what) + std::string(where), failure.error),
                       failure.error);
}

// Tests the write bits of owner, group and others together: 0444 is read-only, 0644 is not. Only
// the mode counts, so the answer is the same for root.
bool IsReadOnly(const struct stat& status) { return (status.st_mode & 0222) == 0; }

void RefuseReadOnly(const struct stat& status, const std::string& name) {
    if (IsReadOnly(status)) FileFail(EACCES, name, "file is read-only");
}

Descriptor::Descriptor(const std::string& path, const std::string& name, int flags, mode_t mode)
    : fd_(open(path.c_str(), flags | kOpenFlags, mode)) {
    if (fd_ < 0) FileFailHost(errno, ENOENT, name, "cannot open");
}

Descriptor Descriptor::TryOpen(const std::string& path, int flags, mode_t mode, int& error) {
    const int fd = open(path.c_str(), flags | kOpenFlags, mode);
    error = fd < 0 ? errno : 0;
    return Descriptor(fd);
}

// The source is left at -1, so its destructor does not close the number this object now owns.
Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor::~Descriptor() {
    if (fd_ >= 0) close(fd_);
}

struct stat Descriptor::RegularFile(const std::string& name) const {
    struct stat st {};
    if (fstat(fd_, &st) != 0) FileFailHost(errno, EIO, name, "cannot examine");
    if (!S_ISREG(st.st_mode)) {
        const char* kind = KindOf(st.st_mode);
        FileFail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, name,
                 kind ? std::string("is ") + kind + ", not a regular file" : "is not a regular file");
    }
    return st;
}

int Descriptor::Close() {
    // The member becomes -1 whether or not the close succeeds, so the destructor cannot close a
    // number the host may have given to another file meanwhile.
    if (close(std::exchange(fd_, -1)) == 0) return 0;
    return errno != 0 ? errno : EIO;
}

std::optional<WriteFailure> WriteAllAt(int fd, const uint8_t* bytes, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        // One call may take only a part: if 4 of 10 bytes went in, the next round writes the other
        // 6 at offset + 4.
        const ssize_t put = pwrite(fd, bytes + done, size - done, offset + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return WriteFailure{"write failed", errno};
        if (put == 0) return WriteFailure{"write failed", ENOSPC};  // nothing taken and no reason given
        done += static_cast<size_t>(put);
    }
    return std::nullopt;
}

std::optional<WriteFailure> WriteOver(int fd, const std::vector<uint8_t>& bytes) {
    if (const std::optional<WriteFailure> failure = WriteAllAt(fd, bytes.data(), bytes.size(), 0)) return failure;
    // Writing alone does not shorten a file: 100 bytes over an old 239 leave 139 old ones at the
    // end until this cuts them off.
    if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return WriteFailure{"truncate failed", errno};
    if (fsync(fd) != 0) return WriteFailure{"flush failed", errno};
    return std::nullopt;
}

bool FlushDirectory(const std::string& directory) {
    int error = 0;
    const Descriptor opened = Descriptor::TryOpen(directory, O_RDONLY | O_DIRECTORY, 0, error);
    return opened.IsOpen() && fsync(opened.Get()) == 0;
}

std::vector<uint8_t> ReadUpTo(const Descriptor& file, const std::string& name, size_t count) {
    // Straight into the bytes, sized for what the file says it holds (and
    // one more, to see its end); a file that grows gets more room.
    struct stat st {};
    // A file of 239 bytes gets room for 240, so once all 239 are read the next read can find the
    // end without the buffer growing. With no usable size, the start is 65536.
    const size_t expected = fstat(file.Get(), &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 65536;
    std::vector<uint8_t> bytes(std::min(count, expected));
    size_t have = 0;
    while (have < count) {
        // As have is below count here, doubling up to count does add room; a read of 0 bytes would
        // return 0 and pass for the end of the file.
        if (have == bytes.size()) bytes.resize(std::min(count, bytes.size() * 2));
        const ssize_t got = read(file.Get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) FileFailHost(errno, kErrorReadPastEnd, name, "read failed");
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    bytes.resize(have);
    return bytes;
}
