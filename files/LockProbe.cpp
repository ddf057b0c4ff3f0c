#include "files/LockProbe.h"

#include <fcntl.h>

#include "files/FileDescriptor.h"
#include "files/FileTools.h"

bool LockedByAnother(const std::string& path) {
    int error = 0;
    const Descriptor file = Descriptor::TryOpen(ResolvePath(path), O_RDONLY | O_NONBLOCK, 0, error);
    if (!file.IsOpen()) return false;
    // A write lock over the whole file conflicts with any lock another holds.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;
    if (fcntl(file.Get(), F_GETLK, &probe) != 0) return false;
    return probe.l_type != F_UNLCK;
}
