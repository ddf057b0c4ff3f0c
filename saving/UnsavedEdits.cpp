/*
 * Keeps unsaved edits ready for a signal handler to write to a recovery file, and reads such a
 * file back. Hold prepares the bytes and both paths ahead of time; WriteOut puts them in a scratch
 * file and renames it to the recovery path. FindRecovery later parses that file, and
 * RemoveRecovery deletes it. Ordinary code and the handler share held and holding, so Hold and
 * Drop change them only with signals held back.
 */
#include "saving/UnsavedEdits.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <span>

#include "bytes/LittleEndian.h"
#include "errors/RunTimeError.h"
#include "files/OwnFileNames.h"
#include "files/OwnFiles.h"
#include "files/TemporaryNames.h"

namespace {

// The first layout kept a whole file only; the second names a part of it.
constexpr std::string_view kWholeFileMagic = "VEX recovery 1\n";
constexpr std::string_view kMagic = "VEX recovery 2\n";
// EditsFromRecovery skips kMagic.size() bytes for either layout, which is right only while both
// header lines are equally long.
static_assert(kWholeFileMagic.size() == kMagic.size());
// Twice the largest file a tool edits, and a little.
constexpr size_t kRecoveryLimit = (64u << 20) + 4096;

// Every size (and the place) is 4 bytes, little-endian.
constexpr size_t kSizeSize = 4;

void PutSize(std::vector<uint8_t>& out, size_t size) { LittleEndian::Append(out, kSizeSize, size); }

void PutPart(std::vector<uint8_t>& out, const auto& part) {
    PutSize(out, part.size());
    out.insert(out.end(), part.begin(), part.end());
}

// Reads the parts behind the header line, in order, with nothing left over.
class RecoveryReader {
public:
    RecoveryReader(const std::vector<uint8_t>& bytes, size_t at) : bytes_(bytes), at_(at) {}
    bool Size(size_t& size) {
        // at_ never passes the end, so this subtraction cannot wrap. Comparing at_ plus a size
        // read from the file with the end could overflow where size_t is 32 bits.
        if (bytes_.size() - at_ < kSizeSize) return false;
        size = static_cast<size_t>(LittleEndian::Unsigned(std::span(bytes_).subspan(at_), kSizeSize));
        at_ += kSizeSize;
        return true;
    }
    template <typename Part>
    bool Take(Part& part) {
        size_t size = 0;
        if (!Size(size) || bytes_.size() - at_ < size) return false;
        part.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                    bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + size));
        at_ += size;
        return true;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    // A reference, not a copy: the bytes must outlive the reader.
    const std::vector<uint8_t>& bytes_;
    size_t at_;
};

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view magic) {
    return bytes.size() >= magic.size() &&
           std::string_view(reinterpret_cast<const char*>(bytes.data()), magic.size()) == magic;
}

// What a signal handler writes: built with the signals held back.
struct Held {
    std::vector<uint8_t> bytes;
    char path[PATH_MAX] = {};
    char scratch[PATH_MAX] = {};
};
Held held;
// Nonzero only while held is complete; WriteOut tests this before it touches the bytes or the
// paths.
volatile sig_atomic_t holding = 0;

class SignalsHeldBack {
public:
    SignalsHeldBack() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &previous_);
    }
    // Puts back the mask found at the start instead of unblocking everything, so signals the
    // caller had blocked stay blocked.
    ~SignalsHeldBack() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t previous_;
};

// write may take fewer bytes than asked, so the loop goes on from where it stopped. A return of 0
// counts as failure, or the loop might never end.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t put = write(fd, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

}  // namespace

// For "PLAYER.DAT" with an empty part, 3 bytes read and 4 mine: 15 bytes of magic, 11 of name and
// newline, 4 for the part's size, 4 for the place, 4 + 3 and 4 + 4, 49 in all. EditsFromRecovery
// takes them in this same order.
std::vector<uint8_t> RecoveryBytes(const UnsavedEdits& edits) {
    const std::string head = std::string(kMagic) + edits.file + "\n";
    std::vector<uint8_t> out(head.begin(), head.end());
    PutPart(out, edits.part);
    // A negative place survives the trip: -1 is stored as 4294967295 and cast back to -1 when
    // read.
    PutSize(out, static_cast<uint32_t>(edits.place));
    PutPart(out, edits.read);
    PutPart(out, edits.mine);
    return out;
}

std::optional<UnsavedEdits> EditsFromRecovery(const std::vector<uint8_t>& bytes) {
    const bool whole = StartsWith(bytes, kWholeFileMagic);
    if (!whole && !StartsWith(bytes, kMagic)) return std::nullopt;
    const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(kMagic.size());
    // The name ends at the first newline, so a file name that holds one would not read back.
    const auto end = std::find(start, bytes.end(), '\n');
    if (end == bytes.end()) return std::nullopt;
    UnsavedEdits edits;
    edits.file.assign(start, end);
    RecoveryReader reader(bytes, static_cast<size_t>(end - bytes.begin()) + 1);
    if (!whole) {
        size_t place = 0;
        if (!reader.Take(edits.part) || !reader.Size(place)) return std::nullopt;
        edits.place = static_cast<int>(static_cast<uint32_t>(place));
    }
    // A file cut short fails in Take, and one with bytes left over fails AtEnd; neither is offered
    // in part.
    if (!reader.Take(edits.read) || !reader.Take(edits.mine) || !reader.AtEnd()) return std::nullopt;
    return edits;
}

std::optional<UnsavedEdits> FindRecovery(const StateFolder& state, std::string_view file) {
    try {
        const std::string path = state.File(RecoveryFileName(file));
        // What a hang-up was writing when it was cut off.
        RemoveStaleTemporaries(path);
        // Only a missing file ends the search here; any other access failure goes on to
        // ReadOwnFile.
        if (access(path.c_str(), F_OK) != 0 && errno == ENOENT) return std::nullopt;
        auto edits = EditsFromRecovery(ReadOwnFile(path, kRecoveryLimit));
        if (edits && edits->file != file) return std::nullopt;
        return edits;
    } catch (const RunTimeError&) {
        return std::nullopt;  // not one of ours, or unreadable: nothing to offer
    }
}

void RemoveRecovery(const StateFolder& state, std::string_view file) {
    try {
        unlink(state.File(RecoveryFileName(file)).c_str());
    } catch (const RunTimeError&) {
        // A refused state folder holds nothing of ours to remove.
    }
}

namespace PendingEdits {

void Hold(const StateFolder& state, const UnsavedEdits& edits) {
    std::vector<uint8_t> bytes = RecoveryBytes(edits);
    std::string path;
    try {
        path = state.File(RecoveryFileName(edits.file));
    } catch (const RunTimeError&) {
        Drop();  // a state folder that is refused keeps nothing
        return;
    }
    // A fresh name, so that what the handler creates is never a file that was there.
    const std::string scratch = TemporaryName(path);
    if (scratch.size() >= PATH_MAX) return;
    SignalsHeldBack guard;
    // Cleared before held is touched and set again last, so a nonzero flag stands only for a
    // finished set of bytes and paths. The swap needs no new memory, and the old bytes are freed
    // after the guard has let signals through again.
    holding = 0;
    held.bytes.swap(bytes);
    std::snprintf(held.path, sizeof held.path, "%s", path.c_str());
    std::snprintf(held.scratch, sizeof held.scratch, "%s", scratch.c_str());
    holding = 1;
}

void Drop() {
    SignalsHeldBack guard;
    holding = 0;
    held.bytes.clear();
}

bool Any() { return holding != 0; }

void WriteOut() {
    if (!holding) return;
    // Cleared first, so a second call, from another signal for instance, does not write the same
    // edits again.
    holding = 0;
    const int fd = CreateOwnFile(held.scratch, 0600);
    if (fd < 0) return;
    // Flushed before the rename, so the recovery path does not come to name a file whose bytes
    // have not reached the disk. On a failed write, flush or close the scratch file goes and an
    // earlier recovery file stays.
    const bool written = WriteAll(fd, held.bytes.data(), held.bytes.size()) && fsync(fd) == 0;
    if (close(fd) == 0 && written)
        rename(held.scratch, held.path);
    else
        unlink(held.scratch);
}

}  // namespace PendingEdits
