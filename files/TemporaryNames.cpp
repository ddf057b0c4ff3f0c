#include "files/TemporaryNames.h"

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string_view>

#include "files/FileTools.h"

namespace {

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process in a temporary name of base, or 0 when name is none.
pid_t OwnerOf(std::string_view name, const std::string& base) {
    const std::string prefix = "." + base + ".";
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() <= prefix.size() + kSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kSuffix))
        return 0;
    const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
    const size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !AllDigits(middle.substr(0, dot)) || !AllDigits(middle.substr(dot + 1)))
        return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(middle.data(), middle.data() + dot, pid);
    return error == std::errc() && end == middle.data() + dot ? pid : 0;
}

// Our own number counts as gone: no temporary file outlives our own save,
// so one with it was left by an earlier process of the same number.
bool Runs(pid_t pid) { return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM); }

}  // namespace

std::string TemporaryName(const std::string& target, int attempt) {
    const std::string directory = DirectoryOf(target);
    return directory + "/." + BaseName(target) + "." + std::to_string(getpid()) + "." + std::to_string(attempt) +
           ".tmp";
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string base = BaseName(target);
    DIR* dir = opendir(DirectoryOf(target).c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir)) {
        const pid_t owner = OwnerOf(entry->d_name, base);
        if (owner > 0 && !Runs(owner)) unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}
