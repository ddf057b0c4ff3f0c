#include "files/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "files/ExtendedAttributes.h"
#include "files/FileDescriptor.h"
#include "files/FileIdentity.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/RewriteJournal.h"
#include "files/TemporaryNames.h"

namespace {

// The file that a replacement renames over, and its state when it exists.
struct ReplaceTargetState {
    std::string name;    // the caller's spelling, for the error report
    std::string target;  // the host path; never a link's target
    struct stat original {};
    bool exists = false;
};

// Why the file at target (its lstat status) may not be written: a planted
// link must never redirect a save to a file of someone else's.
std::optional<std::string> WriteRefusal(const std::string& target, const struct stat& status) {
    if (S_ISLNK(status.st_mode)) return "is a symbolic link, and no file is written through a link";
    if (S_ISDIR(status.st_mode)) return "is a directory, not a regular file";
    if (!S_ISREG(status.st_mode)) return "is not a regular file";
    if (IsReadOnly(status)) return "is read-only";
    // The system's answer, not the mode bits: owner, group, ACLs and all.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return "may not be written by this user";
    return std::nullopt;
}

int RefusalNumber(const struct stat& status) {
    if (S_ISLNK(status.st_mode)) return ELOOP;
    if (S_ISDIR(status.st_mode)) return EISDIR;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    return EACCES;
}

ReplaceTargetState PrepareReplace(const std::string& path) {
    ReplaceTargetState state;
    state.name = path;
    state.target = ResolvePath(path);
    if (lstat(state.target.c_str(), &state.original) == 0)
        state.exists = true;
    else if (errno != ENOENT)
        FileFailHost(errno, EACCES, path, "cannot examine");
    if (state.exists)
        if (const std::optional<std::string> why = WriteRefusal(state.target, state.original))
            FileFail(RefusalNumber(state.original), path, "file " + *why);
    return state;
}

// The directory takes no new name (it belongs to someone else, say).
bool RefusesNewNames(int error) { return error == EACCES || error == EPERM; }

bool InGroup(gid_t group) {
    if (getegid() == group) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = getgroups(count, groups.data());
    for (int i = 0; i < got; ++i)
        if (groups[static_cast<size_t>(i)] == group) return true;
    return false;
}

// A new file can become what the old one was to others (owner, group, hard
// links); otherwise the file is rewritten in place, which keeps them all.
bool NewFileCanTakeItsPlace(const ReplaceTargetState& state) {
    if (!state.exists) return true;
    if (state.original.st_nlink > 1) return false;  // a rename would part the links
    if (geteuid() == 0) return true;
    return state.original.st_uid == geteuid() && InGroup(state.original.st_gid);
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Owner and group as the original's; false when the system would not.
bool KeepOwner(int fd, const struct stat& original) {
    struct stat now {};
    if (fstat(fd, &now) == 0 && now.st_uid == original.st_uid && now.st_gid == original.st_gid) return true;
    return fchown(fd, original.st_uid, original.st_gid) == 0;
}

// Removes a new file unless the step that made it succeeds.
class RemovedUnlessKept {
public:
    explicit RemovedUnlessKept(const std::string& file) : file_(file) {}
    RemovedUnlessKept(const RemovedUnlessKept&) = delete;
    RemovedUnlessKept& operator=(const RemovedUnlessKept&) = delete;
    ~RemovedUnlessKept() {
        if (!kept_) unlink(file_.c_str());
    }
    void Keep() { kept_ = true; }

private:
    std::string file_;
    bool kept_ = false;
};

// Fills a newly created file, gives it the original's owner, group,
// extended attributes and, last, its mode, and closes it. False (and the
// file gone) when the original's owner or attributes cannot be given to it;
// any other failure is reported, the file removed.
bool FillNewFile(Descriptor file, const std::string& name, const ReplaceTargetState& state,
                 const std::vector<uint8_t>& bytes) {
    RemovedUnlessKept created(name);
    const int fd = file.Get();
    if (const std::optional<WriteFailure> failure = WriteAllAt(fd, bytes.data(), bytes.size(), 0))
        FileFailWrite(name, *failure);
    if (state.exists && !KeepOwner(fd, state.original)) return false;
    // Until now only we could open it: the mode comes just before the rename.
    if (fchmod(fd, state.exists ? state.original.st_mode & 07777 : NewFileMode()) != 0)
        FileFailHost(errno, kErrorWrite, name, "cannot keep permissions");
    if (state.exists && !CopyExtendedAttributes(state.target, fd)) return false;
    if (fsync(fd) != 0) FileFailWrite(name, {"flush failed", errno});
    if (const int error = file.Close()) FileFailWrite(name, {"close failed", error});
    created.Keep();
    return true;
}

// What an exclusive create of a new version's file gave.
enum class Creation {
    kCreated,
    kNameTaken,  // a file of that name is there already
    kInPlace,    // the directory takes no new name but the file exists: rewrite it in place
};

struct NewFile {
    Creation outcome;
    Descriptor file;  // open when created
};

NewFile CreateNew(const std::string& file, const ReplaceTargetState& state) {
    int error = 0;
    Descriptor created = Descriptor::TryOpen(file, O_WRONLY | O_CREAT | O_EXCL, 0600, error);
    if (created.IsOpen()) return {Creation::kCreated, std::move(created)};
    if (error == EEXIST) return {Creation::kNameTaken, std::move(created)};
    if (state.exists && RefusesNewNames(error)) return {Creation::kInPlace, std::move(created)};
    FileFailHost(error, EACCES, file, "cannot create");
}

// Writes bytes to a new temporary file beside the target and returns its
// name; nothing when the file is to be rewritten in place.
std::optional<std::string> WriteTemporary(const ReplaceTargetState& state, const std::vector<uint8_t>& bytes) {
    // Names are random: even a folder full of squatters leaves room.
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string temporary = TemporaryName(state.target);
        NewFile created = CreateNew(temporary, state);
        if (created.outcome == Creation::kNameTaken) continue;
        if (created.outcome == Creation::kInPlace) return std::nullopt;
        if (!FillNewFile(std::move(created.file), temporary, state, bytes)) return std::nullopt;
        return temporary;
    }
    FileFailHost(EEXIST, EEXIST, state.name, "cannot create a temporary file beside it");
}

// The new content over the old in the same file. The old bytes are kept in
// memory and in a journal in the state folder: a failure writes them
// back at once, a kill at the next start. Without a journal only a rewrite
// that a kill cannot tear (one that does not shorten the file) goes ahead.
void RewriteInPlace(const StateFolder& stateFolder, const ReplaceTargetState& state,
                    const std::vector<uint8_t>& bytes) {
    Descriptor file(state.target, state.name, O_RDWR | O_NONBLOCK | O_NOFOLLOW);
    const struct stat status = file.RegularFile(state.name);
    const std::vector<uint8_t> original = ReadUpTo(file, state.name, static_cast<size_t>(status.st_size));
    int error = 0;
    std::optional<RewriteJournal> journal =
        RewriteJournal::Begin(stateFolder, AbsolutePath(state.target), status, original, error);
    if (!journal && bytes.size() < original.size())
        FileFailHost(error, EACCES, state.name, "cannot keep a recovery copy in VEX's state folder");
    if (const std::optional<WriteFailure> failure = WriteOver(file.Get(), bytes)) {
        if (!WriteOver(file.Get(), original) && journal) journal->End();
        FileFailWrite(state.name, *failure, " in place");
    }
    if (journal) journal->End();
    // Flushed already: a failing close cannot take the new content away.
    file.Close();
    RememberIdentity(state.target, status);
}

void RenameOver(const std::string& from, const ReplaceTargetState& state) {
    if (rename(from.c_str(), state.target.c_str()) == 0) return;
    const int error = errno;
    FileFailHost(error, EACCES, state.name, "cannot rename " + from + " over it");
}

void RememberSaved(const std::string& target) {
    struct stat status {};
    if (lstat(target.c_str(), &status) == 0) RememberIdentity(target, status);
}

}  // namespace

std::optional<std::string> WhyCannotSave(const std::string& path) {
    const std::string target = ResolvePath(path);
    struct stat st {};
    const bool exists = lstat(target.c_str(), &st) == 0;
    if (exists)
        if (std::optional<std::string> why = WriteRefusal(target, st)) return why;
    // The new version is written beside the file and renamed over it, or,
    // where the folder takes no new file, written over the file itself.
    if (faccessat(AT_FDCWD, DirectoryOf(target).c_str(), W_OK | X_OK, AT_EACCESS) == 0) return std::nullopt;
    if (errno == ENOENT) return "is in a missing folder";
    if (exists) return std::nullopt;  // writable, as WriteRefusal found
    return "is in a write-protected folder";
}

void ReplaceFile(const StateFolder& stateFolder, const std::string& path, const std::vector<uint8_t>& bytes) {
    const ReplaceTargetState state = PrepareReplace(path);
    RemoveStaleTemporaries(state.target);
    const std::optional<std::string> temporary =
        NewFileCanTakeItsPlace(state) ? WriteTemporary(state, bytes) : std::nullopt;
    if (!temporary) {
        RewriteInPlace(stateFolder, state, bytes);
        return;
    }
    RemovedUnlessKept written(*temporary);
    RenameOver(*temporary, state);
    written.Keep();
    FlushDirectory(DirectoryOf(state.target));
    RememberSaved(state.target);
}
