#pragma once
// The files layer's own pieces: its error reports and an owned descriptor.
// Every error line names the file that failed.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include <string>
#include <vector>

// RunTimeError number with "name: what".
[[noreturn]] void FileFail(int number, const std::string& name, const std::string& what);
// The host's error number (never 0: a failure must not end as success) and its text.
[[noreturn]] void FileFailWithErrno(int fallback, const std::string& name, const std::string& what);
// A failed write, flush, truncate or close: error 101, with the host's reason.
[[noreturn]] void FileFailWrite(const std::string& name, const std::string& what);

// Owns a descriptor; closing is explicit so its failure can be reported.
class Descriptor {
public:
    // Opens path (close-on-exec, never as the controlling terminal); name is
    // the caller's spelling of path, for the error report.
    Descriptor(const std::string& path, const std::string& name, int flags, mode_t mode = 0);
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();
    int Get() const { return fd_; }
    // The file's status; anything but a regular file is refused (error 21
    // for a directory, else 22) with what it is.
    struct stat RegularFile(const std::string& name) const;
    // Returns false when the host reports a failure.
    bool Close();

private:
    int fd_;
};

// Reads up to count bytes from the file's position; stops early only at its end.
std::vector<uint8_t> ReadUpTo(const Descriptor& file, const std::string& name, size_t count);
// Writes all of bytes at offset (pwrite, so the file position does not matter).
bool WriteAllAt(int fd, const uint8_t* bytes, size_t size, off_t offset);
