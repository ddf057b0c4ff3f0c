#include "files/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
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
// memory and, with the new ones, in a journal in the state folder: a failure
// writes the old bytes back at once, a kill is finished forward by the next
// start. Without a journal only a rewrite that a kill cannot tear (one that
// does not shorten the file) goes ahead.
void RewriteInPlace(const StateFolder& stateFolder, const ReplaceTargetState& state,
                    const std::vector<uint8_t>& bytes) {
    Descriptor file(state.target, state.name, O_RDWR | O_NONBLOCK | O_NOFOLLOW);
    const struct stat status = file.RegularFile(state.name);
    const std::vector<uint8_t> original = ReadUpTo(file, state.name, static_cast<size_t>(status.st_size));
    int error = 0;
    std::optional<RewriteJournal> journal =
        RewriteJournal::Begin(stateFolder, AbsolutePath(state.target), status, original, bytes, error);
    if (!journal && bytes.size() < original.size())
        FileFailHost(error, EACCES, state.name, "cannot keep a journal in VEX's state folder");
    if (const std::optional<WriteFailure> failure = WriteOver(file.Get(), bytes)) {
        if (!WriteOver(file.Get(), original) && journal) journal->End();
        FileFailWrite(state.name, *failure, " in place");
    }
    if (journal) journal->End();
    // Flushed already: a failing close cannot take the new content away.
    file.Close();
    RememberIdentity(state.target, status);
}

// How many whole records bytes of the shape hold (none without a record size); the tail follows them.
size_t RecordsIn(size_t size, const RecordShape& shape) {
    if (shape.recordSize == 0) return 0;
    const size_t whole = size / shape.recordSize;
    return shape.fixedCount > 0 ? std::min(whole, shape.fixedCount) : whole;
}

bool SameBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t at, size_t length) {
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(at), a.begin() + static_cast<std::ptrdiff_t>(at + length),
                      b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Writes the read bytes back over what the writes and a cut took away, and
// the file's length back to the read one's; flushed. Nothing else is touched.
void PutBack(int fd, const std::vector<uint8_t>& read, const std::vector<RecordWrite>& done, bool cut, size_t cutAt) {
    size_t end = read.size();
    for (auto write = done.rbegin(); write != done.rend(); ++write) {
        end = std::max(end, write->at + write->length);
        if (write->at < read.size())
            WriteAllAt(fd, read.data() + write->at, std::min(write->length, read.size() - write->at),
                       static_cast<off_t>(write->at));
    }
    if (cut) WriteAllAt(fd, read.data() + cutAt, read.size() - cutAt, static_cast<off_t>(cutAt));
    if (end > read.size()) ftruncate(fd, static_cast<off_t>(read.size()));
    fsync(fd);
}

// The records that changed over the file in place, as the game writes it; no journal.
void RewriteRecordsInPlace(const ReplaceTargetState& state, const std::vector<uint8_t>& read,
                           const std::vector<uint8_t>& bytes, const RecordShape& shape) {
    if (MovesRecords(read, bytes, shape))
        FileFail(ENOTSUP, state.name,
                 "the file must keep its records' places while it is rewritten in place (its folder takes no new "
                 "file), and this save drops records from the middle; nothing was written");
    Descriptor file(state.target, state.name, O_RDWR | O_NONBLOCK | O_NOFOLLOW);
    const struct stat status = file.RegularFile(state.name);
    if (static_cast<size_t>(status.st_size) > read.size() && bytes.size() != read.size())
        FileFail(EAGAIN, state.name,
                 "grew on disk while it was saved (the game added to it); nothing was written, try again");
    const int fd = file.Get();
    std::vector<RecordWrite> done;
    const auto fail = [&](const WriteFailure& failure, bool cut) {
        PutBack(fd, read, done, cut, bytes.size());
        FileFailWrite(state.name, failure, " in place");
    };
    for (const RecordWrite& write : RecordWrites(read, bytes, shape)) {
        // Put back too: a write that failed may have taken some of its bytes.
        done.push_back(write);
        if (const std::optional<WriteFailure> failure =
                WriteAllAt(fd, bytes.data() + write.at, write.length, static_cast<off_t>(write.at)))
            fail(*failure, false);
    }
    const bool cut = bytes.size() < read.size();
    if (cut && ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) fail({"truncate failed", errno}, false);
    if (fsync(fd) != 0) fail({"flush failed", errno}, cut);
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

std::vector<RecordWrite> RecordWrites(const std::vector<uint8_t>& read, const std::vector<uint8_t>& bytes,
                                      const RecordShape& shape) {
    const size_t size = shape.recordSize;
    const size_t readCount = RecordsIn(read.size(), shape);
    const size_t count = RecordsIn(bytes.size(), shape);
    std::vector<RecordWrite> writes;
    for (size_t i = 0; i < count; ++i)
        if (i >= readCount || !SameBytes(bytes, read, i * size, size)) writes.push_back({i * size, size});
    const size_t tailAt = count * size;
    const size_t tail = bytes.size() - tailAt;
    const bool sameTail = count == readCount && read.size() - tailAt == tail && SameBytes(bytes, read, tailAt, tail);
    if (tail > 0 && !sameTail) writes.push_back({tailAt, tail});
    return writes;
}

bool MovesRecords(const std::vector<uint8_t>& read, const std::vector<uint8_t>& bytes, const RecordShape& shape) {
    const size_t count = RecordsIn(bytes.size(), shape);
    if (count >= RecordsIn(read.size(), shape)) return false;
    return !SameBytes(bytes, read, 0, count * shape.recordSize);
}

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

namespace {

// The file replaced by a new one renamed over it or, where that cannot be,
// rewritten in place by inPlace.
void Replace(const std::string& path, const std::vector<uint8_t>& bytes,
             const std::function<void(const ReplaceTargetState&)>& inPlace) {
    const ReplaceTargetState state = PrepareReplace(path);
    RemoveStaleTemporaries(state.target);
    const std::optional<std::string> temporary =
        NewFileCanTakeItsPlace(state) ? WriteTemporary(state, bytes) : std::nullopt;
    if (!temporary) {
        inPlace(state);
        return;
    }
    RemovedUnlessKept written(*temporary);
    RenameOver(*temporary, state);
    written.Keep();
    FlushDirectory(DirectoryOf(state.target));
    RememberSaved(state.target);
}

}  // namespace

bool RewrittenInPlace(const std::string& path) {
    ReplaceTargetState state;
    state.target = ResolvePath(path);
    state.exists = lstat(state.target.c_str(), &state.original) == 0;
    if (!state.exists) return false;
    return !NewFileCanTakeItsPlace(state) || access(DirectoryOf(state.target).c_str(), W_OK | X_OK) != 0;
}

void ReplaceFile(const StateFolder& stateFolder, const std::string& path, const std::vector<uint8_t>& bytes) {
    Replace(path, bytes, [&](const ReplaceTargetState& state) { RewriteInPlace(stateFolder, state, bytes); });
}

void ReplaceRecordFile(const StateFolder& stateFolder, const std::string& path, const std::vector<uint8_t>& read,
                       const std::vector<uint8_t>& bytes, const RecordShape& shape) {
    if (shape.recordSize == 0) {
        ReplaceFile(stateFolder, path, bytes);
        return;
    }
    Replace(path, bytes, [&](const ReplaceTargetState& state) { RewriteRecordsInPlace(state, read, bytes, shape); });
}
