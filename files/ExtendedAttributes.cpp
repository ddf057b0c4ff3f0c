/*
 * Copies attributes in two steps: the list of names first, then each value, set on the new file as
 * soon as it is read. The first failure ends the copy, and attributes set before it stay on fd, so
 * the caller has to discard that file.
 */
#include "files/ExtendedAttributes.h"

#include <sys/xattr.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace {

// Sizes can change between the two calls: ask again when they did.
template <class Call>
bool ReadSized(std::vector<char>& buffer, Call call) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) return false;
        buffer.resize(static_cast<size_t>(size));
        // An empty list or value is complete already; a second call with size 0 would ask for the
        // size again.
        if (size == 0) return true;
        const ssize_t got = call(buffer.data(), buffer.size());
        if (got >= 0) {
            buffer.resize(static_cast<size_t>(got));
            return true;
        }
        if (errno != ERANGE) return false;
    }
    return false;
}

}  // namespace

bool CopyExtendedAttributes(const std::string& path, int fd) {
    std::vector<char> names;
    if (!ReadSized(names, [&](char* to, size_t size) { return llistxattr(path.c_str(), to, size); }))
        return errno == ENOTSUP;  // a file system without them has none to lose
    for (size_t at = 0; at < names.size();) {
        // The list is names that each end in a zero byte: the view stops there, and the 1 added
        // below steps over it.
        const std::string name(std::string_view(names.data() + at));
        at += name.size() + 1;
        std::vector<char> value;
        if (!ReadSized(value, [&](char* to, size_t size) { return lgetxattr(path.c_str(), name.c_str(), to, size); }))
            return false;
        if (fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0) return false;
    }
    return true;
}
