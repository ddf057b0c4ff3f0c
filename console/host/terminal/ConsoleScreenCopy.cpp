/*
 * Finds the screen device behind a tty name, reads its contents into a byte buffer, and later
 * writes that buffer back unchanged. A failed read leaves the buffer empty, and PutBack refuses an
 * empty buffer, so no separate error state is needed.
 */
#include "console/host/terminal/ConsoleScreenCopy.h"

#include <cctype>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t kHeaderBytes = 4;  // rows, columns, cursor column, cursor row

class Fd {
public:
    Fd(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY)) {}
    ~Fd() {
        if (fd_ >= 0) close(fd_);
    }
    // A copied Fd would close the same descriptor a second time.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// A short read counts as failure, so a partly filled buffer is not taken for a screen.
bool ReadAt(int fd, uint8_t* bytes, size_t size, off_t offset) {
    return pread(fd, bytes, size, offset) == static_cast<ssize_t>(size);
}

}  // namespace

std::string ConsoleScreenCopy::DeviceForTty(std::string_view ttyName) {
    constexpr std::string_view prefix = "/dev/tty";
    if (ttyName.substr(0, prefix.size()) != prefix) return "";
    const std::string_view number = ttyName.substr(prefix.size());
    // tty0 is whichever console is in front, not ours.
    if (number.empty() || number[0] == '0') return "";
    // "/dev/tty3" becomes "/dev/vcsa3"; "/dev/ttyS0" passes the prefix test but stops here at the
    // S.
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c))) return "";
    return "/dev/vcsa" + std::string(number);
}

ConsoleScreenCopy ConsoleScreenCopy::Take(const std::string& device) {
    ConsoleScreenCopy copy;
    if (device.empty()) return copy;
    const Fd fd(device, O_RDONLY);
    uint8_t header[kHeaderBytes];
    if (fd.Get() < 0 || !ReadAt(fd.Get(), header, kHeaderBytes, 0)) return copy;
    const size_t cells = static_cast<size_t>(header[0]) * header[1];
    // 25 rows of 80 columns are 2000 cells, so 4 + 4000 bytes.
    copy.bytes_.resize(kHeaderBytes + 2 * cells);
    if (!ReadAt(fd.Get(), copy.bytes_.data(), copy.bytes_.size(), 0)) copy.bytes_.clear();
    return copy;
}

bool ConsoleScreenCopy::PutBack(const std::string& device) const {
    if (bytes_.empty() || device.empty()) return false;
    const Fd fd(device, O_RDWR);
    uint8_t header[kHeaderBytes];
    // Indexing bytes_ below is in range: a copy that is not empty holds at least the header.
    if (fd.Get() < 0 || !ReadAt(fd.Get(), header, kHeaderBytes, 0)) return false;
    // A console resized in the meantime would get the rows out of place.
    if (header[0] != bytes_[0] || header[1] != bytes_[1]) return false;
    return pwrite(fd.Get(), bytes_.data(), bytes_.size(), 0) == static_cast<ssize_t>(bytes_.size());
}
