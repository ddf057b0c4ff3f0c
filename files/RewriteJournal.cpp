#include "files/RewriteJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "bytes/Fnv1a.h"
#include "bytes/LittleEndian.h"
#include "errors/RunTimeError.h"
#include "files/FileIdentity.h"
#include "files/FileTools.h"
#include "files/OwnFileNames.h"
#include "files/OwnFiles.h"

namespace {

constexpr std::string_view kMagic = "VEXRWJ1\n";
// Larger than any file a tool writes, with room for the header.
constexpr size_t kJournalLimit = (64u << 20) + 8192;

// Every number of a journal is 8 bytes, little-endian.
constexpr size_t kNumberSize = 8;

void PutNumber(std::vector<uint8_t>& out, uint64_t value) { LittleEndian::Append(out, kNumberSize, value); }

std::vector<uint8_t> JournalBytes(const std::string& hostPath, const struct stat& status,
                                  const std::vector<uint8_t>& original) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    PutNumber(out, status.st_dev);
    PutNumber(out, status.st_ino);
    PutNumber(out, hostPath.size());
    out.insert(out.end(), hostPath.begin(), hostPath.end());
    PutNumber(out, original.size());
    out.insert(out.end(), original.begin(), original.end());
    PutNumber(out, Fnv1a(out.data(), out.size()));
    return out;
}

struct JournalEntry {
    std::string path;
    FileIdentity identity;
    std::vector<uint8_t> original;
};

// Reads a number at `at`, moving on; false past the end.
bool TakeNumber(const std::vector<uint8_t>& in, size_t& at, uint64_t& value) {
    if (in.size() - at < kNumberSize) return false;
    value = LittleEndian::Unsigned(std::span(in).subspan(at), kNumberSize);
    at += kNumberSize;
    return true;
}

// Nothing for a journal that was not written to its end: its rewrite never began.
std::optional<JournalEntry> Parse(const std::vector<uint8_t>& in) {
    if (in.size() < kMagic.size() + kNumberSize || std::memcmp(in.data(), kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    size_t at = kMagic.size();
    uint64_t device = 0, inode = 0, length = 0, size = 0, hash = 0;
    if (!TakeNumber(in, at, device) || !TakeNumber(in, at, inode) || !TakeNumber(in, at, length)) return std::nullopt;
    if (in.size() - at < length) return std::nullopt;
    JournalEntry entry;
    entry.path.assign(in.begin() + static_cast<std::ptrdiff_t>(at),
                      in.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    if (!TakeNumber(in, at, size) || in.size() - at < size) return std::nullopt;
    entry.original.assign(in.begin() + static_cast<std::ptrdiff_t>(at),
                          in.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
    const size_t hashed = at;
    if (!TakeNumber(in, at, hash) || at != in.size() || hash != Fnv1a(in.data(), hashed)) return std::nullopt;
    entry.identity = {static_cast<dev_t>(device), static_cast<ino_t>(inode)};
    return entry;
}

// A journal found at the start, held by this program while it is acted on.
struct Interrupted {
    std::string path;
    NameOwner owner;
    Descriptor file;  // locked
    JournalEntry entry;
};

// Puts the file back as the journal holds it; the line for the sysop.
std::string Undo(const StateFolder& state, const Interrupted& journal) {
    const JournalEntry& entry = journal.entry;
    int error = 0;
    const Descriptor file = Descriptor::TryOpen(entry.path, O_RDWR | O_NONBLOCK | O_NOFOLLOW, 0, error);
    struct stat status {};
    const bool same = file.IsOpen() && fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
                      IdentityOf(status) == entry.identity;
    if (same && !WriteOver(file.Get(), entry.original)) {
        unlink(journal.path.c_str());
        FlushDirectory(state.Path());
        return entry.path + ": a save was interrupted; the file is back as it was before that save.";
    }
    // Not the file it wrote, or it takes no write: keep the old bytes for the sysop.
    const std::string kept = state.File(SetAsideJournalName(journal.owner));
    rename(journal.path.c_str(), kept.c_str());
    return entry.path + ": a save was interrupted and the file could not be put back; its earlier content is in " +
           kept + ".";
}

}  // namespace

std::optional<RewriteJournal> RewriteJournal::Begin(const StateFolder& state, const std::string& hostPath,
                                                    const struct stat& status, const std::vector<uint8_t>& original,
                                                    int& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string path;
        try {
            path = state.File(JournalName(ThisProcess()));
        } catch (const RunTimeError& refused) {
            error = refused.Cause();
            return std::nullopt;
        }
        Descriptor file = Descriptor::Own(CreateOwnFile(path.c_str(), 0600));
        error = file.IsOpen() ? 0 : errno;
        if (!file.IsOpen() && error == EEXIST) continue;
        if (!file.IsOpen()) return std::nullopt;
        RewriteJournal journal(std::move(file), path, state.Path());
        error = journal.Write(JournalBytes(hostPath, status, original));
        if (error == 0) return journal;
        unlink(path.c_str());
        return std::nullopt;
    }
    error = EEXIST;
    return std::nullopt;
}

int RewriteJournal::Write(const std::vector<uint8_t>& bytes) {
    const int fd = file_.Get();
    if (flock(fd, LOCK_EX) != 0) return errno;
    if (const auto failure = WriteAllAt(fd, bytes.data(), bytes.size(), 0))
        return failure->error != 0 ? failure->error : EIO;
    if (fsync(fd) != 0) return errno;
    if (!FlushDirectory(folder_)) return errno != 0 ? errno : EIO;
    return 0;
}

void RewriteJournal::End() {
    unlink(path_.c_str());
    FlushDirectory(folder_);
    file_.Close();
}

std::vector<std::string> UndoInterruptedRewrites(const StateFolder& state, const std::string& configFile,
                                                 const std::function<std::string()>& lordFolder) {
    if (const std::optional<std::string> refused = state.Refusal()) return {*refused};
    std::vector<std::pair<std::string, NameOwner>> journals;
    DIR* dir = opendir(state.Path().c_str());
    if (dir == nullptr) return {};
    while (const dirent* entry = readdir(dir))
        if (const std::optional<OwnFileName> name = ParseOwnFileName(entry->d_name);
            name && name->kind == OwnFileKind::kJournal)
            journals.emplace_back(state.File(entry->d_name), name->owner);
    closedir(dir);
    std::vector<Interrupted> found;
    std::vector<std::string> lines;
    for (const auto& [path, owner] : journals) {
        try {
            Descriptor file = OpenOwnFile(path);
            if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save in progress
            std::optional<JournalEntry> entry = Parse(ReadUpTo(file, path, kJournalLimit));
            if (!entry) {
                unlink(path.c_str());  // cut short before its file was touched
                continue;
            }
            found.push_back({path, owner, std::move(file), std::move(*entry)});
        } catch (const RunTimeError& refused) {
            lines.push_back(std::string(refused.what()) + ": not a journal of VEX's own; left alone.");
        }
    }
    // VEX.CFG first: it names the LORD folder.
    for (const Interrupted& journal : found)
        if (journal.entry.path == configFile) lines.push_back(Undo(state, journal));
    const std::string lord = lordFolder();
    for (const Interrupted& journal : found) {
        if (journal.entry.path == configFile) continue;
        if (!lord.empty() && DirectoryOf(journal.entry.path) == lord)
            lines.push_back(Undo(state, journal));
        else
            lines.push_back(journal.path + ": names " + journal.entry.path +
                            ", which is neither VEX.CFG nor a file of the LORD folder; left alone.");
    }
    return lines;
}
