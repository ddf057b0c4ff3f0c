#include "files/TemporaryNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>

#include "files/FileTools.h"
#include "files/OwnFileNames.h"

namespace {

// Long past any save: a file this old has no save left to finish it.
constexpr time_t kAbandonedAfterSeconds = 24 * 60 * 60;

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Our own number counts as gone: no temporary file outlives our own save,
// so one with it was left by an earlier process of the same number.
bool Runs(pid_t pid) { return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM); }

// Of another host, only its age tells.
bool Abandoned(const NameOwner& owner, const std::string& thisHost, const struct stat& status) {
    if (time(nullptr) - status.st_mtime > kAbandonedAfterSeconds) return true;
    return owner.host == thisHost && !Runs(owner.pid);
}

}  // namespace

std::string TemporaryName(const std::string& target) {
    return DirectoryOf(target) + "/" + TemporaryFileName(BaseName(target), ThisProcess());
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::string file = BaseName(target);
    const std::string thisHost = ThisHost();
    DIR* dir = opendir(DirectoryOf(target).c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = readdir(dir)) {
        const std::optional<OwnFileName> name = ParseOwnFileName(entry->d_name);
        if (!name || name->kind != OwnFileKind::kTemporary || name->file != file) continue;
        struct stat status {};
        if (fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode) || status.st_uid != geteuid()) continue;  // never another user's
        if (Abandoned(name->owner, thisHost, status)) unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}
