#pragma once
// The files layer's own pieces: its error reports and an owned descriptor.
// Every error line names the file that failed, and every error is built
// from the host's reason taken right where the call failed.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// RunTimeError number with "name: what".
[[noreturn]] void FileFail(int number, const std::string& name, std::string_view what);
// A failed host call with its error number and text; fallback stands in
// when the host gave none, so a failure never ends as success.
[[noreturn]] void FileFailHost(int error, int fallback, const std::string& name, std::string_view what);

// A step of a write that failed, with the host's reason (0 when it gave none).
struct WriteFailure {
    const char* what;
    int error;
};
// A failed write, flush, truncate or close: error 101, with the host's reason.
[[noreturn]] void FileFailWrite(const std::string& name, const WriteFailure& failure, std::string_view where = "");

// As on the PC, a read-only file is not written, whoever the process is.
bool IsReadOnly(const struct stat& status);
// Refuses a read-only file with EACCES.
void RefuseReadOnly(const struct stat& status, const std::string& name);

// Owns a descriptor; closing is explicit so its failure can be reported.
class Descriptor {
public:
    // Opens path (close-on-exec, never as the controlling terminal); name is
    // the caller's spelling of path, for the error report.
    Descriptor(const std::string& path, const std::string& name, int flags, mode_t mode = 0);
    // Opens path as above; a failure leaves the descriptor closed and its
    // reason in error instead of throwing.
    static Descriptor TryOpen(const std::string& path, int flags, mode_t mode, int& error);
    // Takes over fd (-1: a closed descriptor).
    static Descriptor Own(int fd) { return Descriptor(fd); }
    // A closed descriptor.
    Descriptor() : fd_(-1) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();
    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // The file's status; anything but a regular file is refused (error 21
    // for a directory, else 22) with what it is.
    struct stat RegularFile(const std::string& name) const;
    // 0, or the host's reason when the close failed.
    int Close();

private:
    explicit Descriptor(int fd) : fd_(fd) {}
    int fd_;
};

// Reads up to count bytes from the file's position; stops early only at its end.
std::vector<uint8_t> ReadUpTo(const Descriptor& file, const std::string& name, size_t count);
// Writes all of bytes at offset (pwrite, so the file position does not matter).
std::optional<WriteFailure> WriteAllAt(int fd, const uint8_t* bytes, size_t size, off_t offset);
// Makes the whole file hold bytes (written, cut to their length, flushed).
std::optional<WriteFailure> WriteOver(int fd, const std::vector<uint8_t>& bytes);
// Flushes a directory, so the names made or removed in it last; false on failure.
bool FlushDirectory(const std::string& directory);
