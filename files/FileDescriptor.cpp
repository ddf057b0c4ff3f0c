#include "files/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console/core/ProgramEnd.h"
#include "files/FileIo.h"

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return nullptr;
}

}  // namespace

void FileFail(int number, const std::string& name, const std::string& what) {
    throw RunTimeError(number, name + ": " + what);
}

void FileFailWithErrno(int fallback, const std::string& name, const std::string& what) {
    const int number = errno != 0 ? errno : fallback;
    FileFail(number, name, what + " (" + std::strerror(number) + ")");
}

void FileFailWrite(const std::string& name, const std::string& what) {
    const int reason = errno;
    FileFail(kErrorWrite, name, reason != 0 ? what + " (" + std::strerror(reason) + ")" : what);
}

Descriptor::Descriptor(const std::string& path, const std::string& name, int flags, mode_t mode)
    : fd_(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode)) {
    if (fd_ < 0) FileFailWithErrno(ENOENT, name, "cannot open");
}

Descriptor::~Descriptor() {
    if (fd_ >= 0) close(fd_);
}

struct stat Descriptor::RegularFile(const std::string& name) const {
    struct stat st {};
    if (fstat(fd_, &st) != 0) FileFailWithErrno(EIO, name, "cannot examine");
    if (!S_ISREG(st.st_mode)) {
        const char* kind = KindOf(st.st_mode);
        FileFail(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, name,
                 kind ? std::string("is ") + kind + ", not a regular file" : "is not a regular file");
    }
    return st;
}

bool Descriptor::Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
}

bool WriteAllAt(int fd, const uint8_t* bytes, size_t size, off_t offset) {
    size_t done = 0;
    while (done < size) {
        const ssize_t put = pwrite(fd, bytes + done, size - done, offset + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put == 0) errno = ENOSPC;  // nothing taken and no reason given
        if (put <= 0) return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

std::vector<uint8_t> ReadUpTo(const Descriptor& file, const std::string& name, size_t count) {
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    while (bytes.size() < count) {
        const size_t want = std::min(sizeof chunk, count - bytes.size());
        const ssize_t got = read(file.Get(), chunk, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) FileFailWithErrno(kErrorReadPastEnd, name, "read failed");
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}
