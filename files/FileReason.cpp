#include "files/FileReason.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr struct {
    int cause;
    const char* words;
} kReasons[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "your disk quota is used up"},
    {EFBIG, "the file would be too large"},
    {EACCES, "permission was refused"},
    {EPERM, "permission was refused"},
    {EROFS, "the disk is read-only"},
    {EIO, "the disk reported an input/output error"},
    {ENOENT, "its folder is missing"},
    {EISDIR, "a folder is in its place"},
    {EINVAL, "something other than a file is in its place"},
    {EAGAIN, "another program is writing it; try again in a moment"},
    {ENOTSUP, "its records must keep their places (rewritten in place)"},
};

}  // namespace

std::string PlainFileReason(const RunTimeError& error) {
    for (const auto& reason : kReasons)
        if (reason.cause == error.Cause()) return reason.words;
    if (error.Cause() != 0) return std::strerror(error.Cause());
    // Reached with cause 0, as FileFail gives a file shorter than its record: "run-time error
    // 100".
    return "run-time error " + std::to_string(error.Number());
}
