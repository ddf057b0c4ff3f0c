#include "files/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>

#include "files/FileDescriptor.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/TemporaryNames.h"

namespace {

// A symbolic link is replaced at its target, so the link itself survives.
std::string ReplaceTarget(const std::string& path) {
    char target[PATH_MAX];
    if (realpath(path.c_str(), target) != nullptr) return target;
    return path;
}

// The file that a replacement renames over, and its state when it exists.
struct ReplaceTargetState {
    std::string name;  // the caller's spelling, for the error report
    std::string target;
    struct stat original {};
    bool exists = false;
};

ReplaceTargetState PrepareReplace(const std::string& path) {
    ReplaceTargetState state;
    state.name = path;
    state.target = ReplaceTarget(ResolvePath(path));
    state.exists = stat(state.target.c_str(), &state.original) == 0;
    if (state.exists) RefuseReadOnly(state.original, path);
    return state;
}

// The directory takes no new name (it belongs to someone else, say).
bool RefusesNewNames(int error) { return error == EACCES || error == EPERM; }

// Owner and group where the process may give them away; otherwise its own stay.
bool KeepOwner(int fd, const struct stat& original) {
    return fchown(fd, original.st_uid, original.st_gid) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), original.st_gid) == 0;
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

// Fills a newly created file and closes it; on any failure the file is
// removed and the error names it.
void FillNewFile(Descriptor file, const std::string& name, const ReplaceTargetState& state,
                 const std::vector<uint8_t>& bytes) {
    RemovedUnlessKept created(name);
    const int fd = file.Get();
    if (state.exists) {
        KeepOwner(fd, state.original);  // before the mode: a change of owner clears set-id bits
        if (fchmod(fd, state.original.st_mode & 07777) != 0)
            FileFailHost(errno, kErrorWrite, name, "cannot keep permissions");
    }
    if (const std::optional<WriteFailure> failure = WriteAllAt(fd, bytes.data(), bytes.size(), 0))
        FileFailWrite(name, *failure);
    if (fsync(fd) != 0) FileFailWrite(name, {"flush failed", errno});
    if (const int error = file.Close()) FileFailWrite(name, {"close failed", error});
    created.Keep();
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
    Descriptor created = Descriptor::TryOpen(file, O_WRONLY | O_CREAT | O_EXCL, 0666, error);
    if (created.IsOpen()) return {Creation::kCreated, std::move(created)};
    if (error == EEXIST) return {Creation::kNameTaken, std::move(created)};
    if (state.exists && RefusesNewNames(error)) return {Creation::kInPlace, std::move(created)};
    FileFailHost(error, EACCES, file, "cannot create");
}

// Writes bytes to a new temporary file beside the target and returns its
// name; nothing when the file is to be rewritten in place.
std::optional<std::string> WriteTemporary(const ReplaceTargetState& state, const std::vector<uint8_t>& bytes) {
    constexpr int kAttempts = 101;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string temporary = TemporaryName(state.target, attempt);
        NewFile created = CreateNew(temporary, state);
        if (created.outcome == Creation::kNameTaken) continue;
        if (created.outcome == Creation::kInPlace) return std::nullopt;
        FillNewFile(std::move(created.file), temporary, state, bytes);
        return temporary;
    }
    FileFailHost(EEXIST, EEXIST, TemporaryName(state.target, kAttempts - 1), "cannot create");
}

// The whole file made to hold bytes, flushed.
std::optional<WriteFailure> WriteOver(int fd, const std::vector<uint8_t>& bytes) {
    if (const std::optional<WriteFailure> failure = WriteAllAt(fd, bytes.data(), bytes.size(), 0)) return failure;
    if (ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) return WriteFailure{"truncate failed", errno};
    if (fsync(fd) != 0) return WriteFailure{"flush failed", errno};
    return std::nullopt;
}

// The new content over the old in the same file. The old bytes are kept in
// memory and written back when any step fails, so the file ends as it was
// or as it should be.
void RewriteInPlace(const ReplaceTargetState& state, const std::vector<uint8_t>& bytes) {
    Descriptor file(state.target, state.name, O_RDWR | O_NONBLOCK);
    const std::vector<uint8_t> original =
        ReadUpTo(file, state.name, static_cast<size_t>(file.RegularFile(state.name).st_size));
    if (const std::optional<WriteFailure> failure = WriteOver(file.Get(), bytes)) {
        WriteOver(file.Get(), original);
        FileFailWrite(state.name, *failure, " in place");
    }
    // Flushed: the new bytes are on disk whatever close says, and a report
    // of failure would tell the sysop the file was left as it was.
    file.Close();
}

void RenameOver(const std::string& from, const ReplaceTargetState& state) {
    if (rename(from.c_str(), state.target.c_str()) == 0) return;
    const int error = errno;
    FileFailHost(error, EACCES, state.name, "cannot rename " + from + " over it");
}

// The new name is durable only once the directory is flushed too.
void FlushDirectoryOf(const std::string& target) {
    int error = 0;
    const Descriptor directory = Descriptor::TryOpen(DirectoryOf(target), O_RDONLY | O_DIRECTORY, 0, error);
    if (directory.IsOpen()) fsync(directory.Get());
}

}  // namespace

std::optional<std::string> WhyCannotSave(const std::string& path) {
    const std::string target = ReplaceTarget(ResolvePath(path));
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && IsReadOnly(st)) return "is read-only";
    // The new version is written beside the file and renamed over it, or,
    // where the folder takes no new file, written over the file itself.
    if (access(DirectoryOf(target).c_str(), W_OK | X_OK) == 0) return std::nullopt;
    if (errno == ENOENT) return "is in a missing folder";
    if (exists && access(target.c_str(), W_OK) == 0) return std::nullopt;
    return exists ? "and its folder are write-protected" : "is in a write-protected folder";
}

void ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const ReplaceTargetState state = PrepareReplace(path);
    RemoveStaleTemporaries(state.target);
    const std::optional<std::string> temporary = WriteTemporary(state, bytes);
    if (!temporary) {
        RewriteInPlace(state, bytes);
        return;
    }
    RemovedUnlessKept written(*temporary);
    RenameOver(*temporary, state);
    written.Keep();
    FlushDirectoryOf(state.target);
}

void ReplaceFileThrough(const std::string& path, const std::string& scratch, const std::vector<uint8_t>& bytes) {
    const ReplaceTargetState state = PrepareReplace(path);
    const std::string scratchFile = ResolvePath(scratch);
    // An old scratch file is replaced, never written through (it may be a link).
    const int unlinkError = unlink(scratchFile.c_str()) == 0 ? 0 : errno;
    const bool cleared = unlinkError == 0 || unlinkError == ENOENT;
    if (!cleared && !(state.exists && RefusesNewNames(unlinkError)))
        FileFailHost(unlinkError, EACCES, scratchFile, "cannot delete");
    NewFile created = cleared ? CreateNew(scratchFile, state) : NewFile{Creation::kInPlace, Descriptor()};
    if (created.outcome == Creation::kNameTaken) FileFailHost(EEXIST, EEXIST, scratchFile, "cannot create");
    if (created.outcome == Creation::kInPlace) {
        RewriteInPlace(state, bytes);
        return;
    }
    FillNewFile(std::move(created.file), scratchFile, state, bytes);
    RenameOver(scratchFile, state);
    FlushDirectoryOf(state.target);
}
