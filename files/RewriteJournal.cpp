/*
 * Makes a rewrite in place survive a kill, by a journal that holds both the old bytes and the new.
 * Begin writes the journal under a lock that it keeps until End removes the file; the rewrite
 * itself belongs between the two. At a start, FinishInterruptedRewrites passes over journals still
 * locked, parses the others, and gives those of the current format to Finish, which writes the new
 * bytes only where the file is the one named and holds nothing foreign. The lock tells a running
 * save from a dead one, since the kernel drops it with the process.
 */
#include "files/RewriteJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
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

constexpr std::string_view kMagic = "VEXRWJ2\n";
// An earlier VEX's journal: the old bytes alone, to be put back.
constexpr std::string_view kFormat1 = "VEXRWJ1\n";
// Larger than any file a tool writes, twice, with room for the header.
constexpr size_t kJournalLimit = 2 * (64u << 20) + 8192;
// A path longer than this is no path the journal's file could have.
constexpr size_t kPathLimit = 4096;

// Every number of a journal is 8 bytes, little-endian.
constexpr size_t kNumberSize = 8;

void PutNumber(std::vector<uint8_t>& out, uint64_t value) { LittleEndian::Append(out, kNumberSize, value); }

// The length goes first, so TakeBytes knows where the bytes end: three bytes take 8 + 3 = 11.
void PutBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    PutNumber(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads a number at `at`, moving on; false past the end.
bool TakeNumber(const std::vector<uint8_t>& in, size_t& at, uint64_t& value) {
    // Needs at <= in.size(), or the subtraction wraps round; both readers keep to that by moving
    // at only after a check.
    if (in.size() - at < kNumberSize) return false;
    value = LittleEndian::Unsigned(std::span(in).subspan(at), kNumberSize);
    at += kNumberSize;
    return true;
}

// Reads a length and as many bytes at `at`, moving on; false past the end.
bool TakeBytes(const std::vector<uint8_t>& in, size_t& at, std::vector<uint8_t>& bytes) {
    uint64_t length = 0;
    // The length is compared with what is left, not added to at, so a huge one cannot overflow the
    // sum.
    if (!TakeNumber(in, at, length) || in.size() - at < length) return false;
    bytes.assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    return true;
}

bool StartsWith(const std::vector<uint8_t>& in, std::string_view text) {
    return in.size() >= text.size() && std::equal(text.begin(), text.end(), in.begin());
}

// The path a journal of format 1 names, read as far as it was written; empty when it is not there.
std::string Format1Path(const std::vector<uint8_t>& in) {
    // The path's length stands after the 8 bytes of the magic and two numbers: 8 + 2 * 8 = 24.
    size_t at = kFormat1.size() + 2 * kNumberSize;
    std::vector<uint8_t> path;
    if (in.size() < at || !TakeBytes(in, at, path) || path.size() > kPathLimit) return {};
    return {path.begin(), path.end()};
}

// A journal found at the start, held by this program while it is acted on.
struct Interrupted {
    std::string path;
    NameOwner owner;
    Descriptor file;  // locked
    RewriteJournalEntry entry;
};

// The journal under a name no start acts on, for the sysop; the line ends with where it is.
std::string SetAside(const StateFolder& state, const std::string& journal, const NameOwner& owner,
                     const std::string& line) {
    const std::string kept = state.File(SetAsideJournalName(owner));
    rename(journal.c_str(), kept.c_str());
    FlushDirectory(state.Path());
    return line + kept + ".";
}

// An error of 0 would read as success in the sysop's line, so it becomes EIO.
std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// Finishes the rewrite where the file holds only what it left; the line for
// the sysop, which names who else writes such a file (the game).
std::string Finish(const StateFolder& state, const Interrupted& journal, const std::string& writer) {
    const RewriteJournalEntry& entry = journal.entry;
    const auto setAside = [&](const std::string& why) {
        return SetAside(
            state, journal.path, journal.owner,
            entry.path + ": a save was interrupted and " + why + "; it is left as it is, the save's bytes kept in ");
    };
    int error = 0;
    // Without O_CREAT a file deleted since is not made anew, and O_NOFOLLOW fails on a symbolic
    // link put in its place.
    const Descriptor file = Descriptor::TryOpen(entry.path, O_RDWR | O_NONBLOCK | O_NOFOLLOW, 0, error);
    if (!file.IsOpen()) return setAside("the file cannot be opened (" + Reason(error) + ")");
    struct stat status {};
    // Asked of the open descriptor, so the file checked is the one written below. A file replaced
    // by a rename since has another inode and fails here, even with the same bytes.
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) || IdentityOf(status) != entry.identity)
        return setAside("the file is no longer the one it was writing");
    std::vector<uint8_t> now;
    try {
        // Leaves room for one byte beyond the longer version: for versions of 100 and 120 bytes
        // the limit is 121, a length HoldsOnlyOldOrNew refuses.
        now = ReadUpTo(file, entry.path, std::max(entry.original.size(), entry.replacement.size()) + 1);
    } catch (const RunTimeError& failed) {
        return setAside("the file cannot be read (" + Reason(failed.Cause()) + ")");
    }
    if (!HoldsOnlyOldOrNew(now, entry.original, entry.replacement)) return setAside(writer + " wrote the file since");
    if (const std::optional<WriteFailure> failure = WriteOver(file.Get(), entry.replacement))
        // Still only the old bytes and the new: the next start tries again.
        return entry.path + ": a save was interrupted and could not be finished yet (" + failure->what + ", " +
               Reason(failure->error) + "); the next start tries again.";
    // The journal goes only after the whole replacement is written. A kill before this leaves it
    // under its name, and the next start writes the same bytes again.
    unlink(journal.path.c_str());
    FlushDirectory(state.Path());
    return entry.path + ": a save was interrupted; it is finished now.";
}

// The line for a journal that is never applied, set aside.
std::string SetAsideUnapplied(const StateFolder& state, const std::string& journal, const NameOwner& owner,
                              const ParsedRewriteJournal& parsed) {
    // Tested before the path, which is empty for an unknown format too.
    if (parsed.format == RewriteJournalFormat::kUnknown)
        return SetAside(state, journal, owner,
                        journal + ": a journal of no format this VEX knows; never applied, it is kept in ");
    if (parsed.entry.path.empty())
        return SetAside(state, journal, owner,
                        journal +
                            ": a journal of an earlier VEX's older format, which this VEX never applies; it "
                            "is kept in ");
    return SetAside(state, journal, owner,
                    parsed.entry.path +
                        ": a save by an earlier VEX was interrupted; its journal (the file's bytes before that "
                        "save) is of an older format, which this VEX never applies: the file is left as it is, the "
                        "journal kept in ");
}

}  // namespace

std::vector<uint8_t> RewriteJournalBytes(const RewriteJournalEntry& entry) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    PutNumber(out, entry.identity.device);
    PutNumber(out, entry.identity.inode);
    PutBytes(out, {entry.path.begin(), entry.path.end()});
    PutBytes(out, entry.original);
    PutBytes(out, entry.replacement);
    // The hash is taken before its own 8 bytes are added. With a path of 10 bytes, an original of
    // 3 and a replacement of 4 it covers 8 + 16 + 18 + 11 + 12 = 65 bytes, and the journal is 73
    // long.
    PutNumber(out, Fnv1a(out.data(), out.size()));
    return out;
}

ParsedRewriteJournal ParseRewriteJournal(const std::vector<uint8_t>& in) {
    ParsedRewriteJournal parsed;
    // A beginning of the magic, such as "VEXR" or an empty file, is a journal cut short; further
    // down it would fail the test for kMagic and count as unknown.
    if (in.size() < kMagic.size() && std::equal(in.begin(), in.end(), kMagic.begin())) return parsed;
    if (StartsWith(in, kFormat1)) {
        parsed.format = RewriteJournalFormat::kOlder;
        parsed.entry.path = Format1Path(in);
        return parsed;
    }
    if (!StartsWith(in, kMagic)) {
        parsed.format = RewriteJournalFormat::kUnknown;
        return parsed;
    }
    size_t at = kMagic.size();
    uint64_t device = 0, inode = 0, hash = 0;
    std::vector<uint8_t> path;
    // Filled apart from parsed, so that a journal that fails half-way gives back an empty entry
    // and the default kCutShort.
    RewriteJournalEntry entry;
    if (!TakeNumber(in, at, device) || !TakeNumber(in, at, inode) || !TakeBytes(in, at, path) ||
        !TakeBytes(in, at, entry.original) || !TakeBytes(in, at, entry.replacement))
        return parsed;
    const size_t hashed = at;
    // The hash must be the last thing in the file: bytes after it make the journal not whole, just
    // as a wrong hash does.
    if (!TakeNumber(in, at, hash) || at != in.size() || hash != Fnv1a(in.data(), hashed)) return parsed;
    entry.path.assign(path.begin(), path.end());
    entry.identity = {static_cast<dev_t>(device), static_cast<ino_t>(inode)};
    parsed.format = RewriteJournalFormat::kCurrent;
    parsed.entry = std::move(entry);
    return parsed;
}

bool HoldsOnlyOldOrNew(const std::vector<uint8_t>& file, const std::vector<uint8_t>& original,
                       const std::vector<uint8_t>& replacement) {
    const size_t shorter = std::min(original.size(), replacement.size());
    const size_t longer = std::max(original.size(), replacement.size());
    // Going from 100 bytes to 120 can stop at lengths between them; 99 or 121 is no state of this
    // rewrite.
    if (file.size() < shorter || file.size() > longer) return false;
    const auto holds = [&file](const std::vector<uint8_t>& bytes, size_t at, size_t end) {
        // The bounds test must come first: past the end of the shorter version std::equal would
        // read beyond its buffer, and only the longer one can match there.
        return end <= bytes.size() && std::equal(file.begin() + static_cast<std::ptrdiff_t>(at),
                                                 file.begin() + static_cast<std::ptrdiff_t>(end),
                                                 bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    // A write cut short ends on a part's end, or where it was to end: the new file's end.
    for (size_t at = 0; at < file.size();) {
        // Parts end on multiples of kRewritePart, cut back to the nearest end of either version.
        // With an original of 700 bytes, a replacement of 1000 and a file of 1000, the parts are 0
        // to 512, 512 to 700 and 700 to 1000; the last can match the replacement alone.
        size_t end = std::min(at + kRewritePart - at % kRewritePart, file.size());
        for (const size_t length : {original.size(), replacement.size()})
            if (at < length && length < end) end = length;
        if (!holds(original, at, end) && !holds(replacement, at, end)) return false;
        at = end;
    }
    return true;
}

std::optional<RewriteJournal> RewriteJournal::Begin(const StateFolder& state, const std::string& hostPath,
                                                    const struct stat& status, const std::vector<uint8_t>& original,
                                                    const std::vector<uint8_t>& replacement, int& error) {
    // Only a name already taken leads to another attempt; any other failure returns at once with
    // its reason, and 100 taken names give EEXIST.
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
        error = journal.Write(RewriteJournalBytes({hostPath, IdentityOf(status), original, replacement}));
        if (error == 0) return journal;
        // A failed flush can still leave a whole journal behind, and the next start would then
        // carry out a rewrite that Begin reported as not begun.
        unlink(path.c_str());
        return std::nullopt;
    }
    error = EEXIST;
    return std::nullopt;
}

int RewriteJournal::Write(const std::vector<uint8_t>& bytes) {
    const int fd = file_.Get();
    // Locked before the first byte, so that a start which meets the journal half written passes it
    // over instead of removing it as cut short.
    if (flock(fd, LOCK_EX) != 0) return errno;
    if (const auto failure = WriteAllAt(fd, bytes.data(), bytes.size(), 0))
        return failure->error != 0 ? failure->error : EIO;
    // Contents first, then the folder's entry for them: the rewrite may begin only when both would
    // outlast a crash.
    if (fsync(fd) != 0) return errno;
    if (!FlushDirectory(folder_)) return errno != 0 ? errno : EIO;
    return 0;
}

// The name goes while the lock is still held. Were the file closed first, another start could lock
// the journal and act on a rewrite already finished.
void RewriteJournal::End() {
    unlink(path_.c_str());
    FlushDirectory(folder_);
    file_.Close();
}

std::vector<std::string> FinishInterruptedRewrites(const StateFolder& state, const std::string& configFile,
                                                   const std::function<std::string()>& lordFolder) {
    if (const std::optional<std::string> refused = state.Refusal()) return {*refused};
    // The names are gathered before anything is done, since the loop below renames and removes
    // entries of the folder being read.
    std::vector<std::pair<std::string, NameOwner>> journals;
    DIR* dir = opendir(state.Path().c_str());
    if (dir == nullptr) return {};
    while (const dirent* entry = readdir(dir))
        if (const std::optional<OwnFileName> name = ParseOwnFileName(entry->d_name);
            name && name->kind == OwnFileKind::kJournal)
            journals.emplace_back(state.File(entry->d_name), name->owner);
    closedir(dir);
    // In the order of their names, so the lines come in the same order at every start.
    std::sort(journals.begin(), journals.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Holds the descriptors, and with them the locks, until all these journals are dealt with, so
    // no second start works on the same ones.
    std::vector<Interrupted> found;
    std::vector<std::string> lines;
    for (const auto& [path, owner] : journals) {
        try {
            Descriptor file = OpenOwnFile(path);
            if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save in progress
            ParsedRewriteJournal parsed = ParseRewriteJournal(ReadUpTo(file, path, kJournalLimit));
            switch (parsed.format) {
                case RewriteJournalFormat::kCutShort:
                    unlink(path.c_str());  // cut short before its file was touched
                    break;
                case RewriteJournalFormat::kOlder:
                case RewriteJournalFormat::kUnknown:
                    lines.push_back(SetAsideUnapplied(state, path, owner, parsed));
                    break;
                case RewriteJournalFormat::kCurrent:
                    found.push_back({path, owner, std::move(file), std::move(parsed.entry)});
                    break;
            }
        } catch (const RunTimeError& refused) {
            lines.push_back(std::string(refused.what()) + ": not a journal of VEX's own; left alone.");
        }
    }
    // VEX.CFG first: it names the LORD folder.
    for (const Interrupted& journal : found)
        if (journal.entry.path == configFile) lines.push_back(Finish(state, journal, "another program"));
    // An empty answer leaves each remaining journal in place for a later start.
    const std::string lord = lordFolder();
    for (const Interrupted& journal : found) {
        if (journal.entry.path == configFile) continue;
        // The path comes from the journal, so it counts only directly in the LORD folder: for
        // /lord, /lord/A.TXT passes and /lord/old/A.TXT does not. The comparison is of text, hence
        // no slash at lord's end.
        if (!lord.empty() && DirectoryOf(journal.entry.path) == lord)
            lines.push_back(Finish(state, journal, "the game"));
        else
            lines.push_back(journal.path + ": names " + journal.entry.path +
                            ", which is neither VEX.CFG nor a file of the LORD folder; left alone.");
    }
    return lines;
}
