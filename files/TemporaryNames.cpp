#include "files/TemporaryNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "files/FileTools.h"

namespace {

constexpr std::string_view kSuffix = ".tmp";
// Long past any save: a file this old has no save left to finish it.
constexpr time_t kAbandonedAfterSeconds = 24 * 60 * 60;

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The host's name without the dots that separate the parts of a name.
std::string ThisHost() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') return "host";
    std::string host(name);
    std::replace_if(
        host.begin(), host.end(), [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '-'); },
        '-');
    return host;
}

std::string RandomHex() {
    uint64_t value = 0;
    if (getrandom(&value, sizeof value, 0) != static_cast<ssize_t>(sizeof value))
        value = static_cast<uint64_t>(clock()) ^ (static_cast<uint64_t>(time(nullptr)) << 20);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The process of this host in a temporary name's middle part ("host.pid.random"), or 0.
pid_t ProcessOfThisHost(std::string_view middle) {
    const size_t first = middle.find('.');
    const size_t second = first == std::string_view::npos ? first : middle.find('.', first + 1);
    if (second == std::string_view::npos || middle.substr(0, first) != ThisHost()) return 0;
    const std::string_view number = middle.substr(first + 1, second - first - 1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), pid);
    return error == std::errc() && end == number.data() + number.size() ? pid : 0;
}

// Our own number counts as gone: no temporary file outlives our own save,
// so one with it was left by an earlier process of the same number.
bool Runs(pid_t pid) { return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM); }

bool Abandoned(std::string_view middle, const struct stat& status) {
    if (time(nullptr) - status.st_mtime > kAbandonedAfterSeconds) return true;
    const pid_t owner = ProcessOfThisHost(middle);
    return owner > 0 && !Runs(owner);
}

}  // namespace

std::string UniqueSuffix() { return ThisHost() + "." + std::to_string(getpid()) + "." + RandomHex(); }

std::string TemporaryName(const std::string& target) {
    return DirectoryOf(target) + "/." + BaseName(target) + "." + UniqueSuffix() + std::string(kSuffix);
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string prefix = "." + BaseName(target) + ".";
    DIR* dir = opendir(DirectoryOf(target).c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() <= prefix.size() + kSuffix.size() || !name.starts_with(prefix) || !name.ends_with(kSuffix))
            continue;
        struct stat status {};
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode) || status.st_uid != geteuid()) continue;  // never another user's
        const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
        if (Abandoned(middle, status)) unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}
