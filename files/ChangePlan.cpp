/*
 * Turns a ChangePlan into one run of bytes and back. PlanBytes writes a magic, then numbers and
 * length-prefixed fields in a fixed order, and last a hash of all that came before. ParsePlan
 * checks the magic and the hash first, then reads the fields in the same order through Reader,
 * giving up at the first that does not fit. A change to the order on one side needs the same
 * change on the other.
 */
#include "files/ChangePlan.h"

#include <cstring>
#include <span>
#include <string_view>

#include "bytes/Fnv1a.h"
#include "bytes/LittleEndian.h"

namespace {

constexpr std::string_view kMagic = "VEXPLAN2";
// An earlier VEX's plan, without what a merge needs; still finished.
constexpr std::string_view kMagicWithoutRead = "VEXPLAN1";
// Every number of a plan is 8 bytes, little-endian.
constexpr size_t kNumberSize = 8;

void PutNumber(std::vector<uint8_t>& out, uint64_t value) { LittleEndian::Append(out, kNumberSize, value); }

template <typename Bytes>
void PutBytes(std::vector<uint8_t>& out, const Bytes& bytes) {
    PutNumber(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads from the front of the bytes not yet read; false past their end.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> in) : in_(in) {}
    bool Number(uint64_t& value) {
        if (in_.size() < kNumberSize) return false;
        value = LittleEndian::Unsigned(in_, kNumberSize);
        in_ = in_.subspan(kNumberSize);
        return true;
    }
    template <typename Bytes>
    bool Take(Bytes& bytes) {
        uint64_t size = 0;
        // The length is compared with what is left before anything is copied: a length of 50 with
        // 20 bytes left returns false, so assign and subspan stay inside the input.
        if (!Number(size) || in_.size() < size) return false;
        bytes.assign(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(size));
        in_ = in_.subspan(size);
        return true;
    }
    bool AtEnd() const { return in_.empty(); }

private:
    std::span<const uint8_t> in_;
};

}  // namespace

std::vector<uint8_t> PlanBytes(const ChangePlan& plan) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    PutNumber(out, plan.identity.device);
    PutNumber(out, plan.identity.inode);
    PutBytes(out, plan.folder);
    PutBytes(out, plan.file);
    PutBytes(out, plan.bytes);
    PutBytes(out, plan.read);
    PutNumber(out, plan.places.size());
    // A place of -1 goes out as eight 0xFF bytes, and the cast in ParsePlan makes it -1 again.
    for (const int64_t place : plan.places) PutNumber(out, static_cast<uint64_t>(place));
    PutNumber(out, plan.renames.size());
    for (const PlannedRename& rename : plan.renames) {
        PutBytes(out, rename.from);
        PutBytes(out, rename.to);
    }
    PutNumber(out, Fnv1a(out.data(), out.size()));
    return out;
}

std::optional<ChangePlan> ParsePlan(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < kMagic.size() + kNumberSize) return std::nullopt;
    const bool withRead = std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) == 0;
    if (!withRead && std::memcmp(bytes.data(), kMagicWithoutRead.data(), kMagic.size()) != 0) return std::nullopt;
    const size_t hashed = bytes.size() - kNumberSize;
    // The last 8 bytes are the hash: in a plan of 80 bytes, the smallest with kMagic, bytes 0 to
    // 71 are hashed and the fields lie in 8 to 71.
    Reader hash(std::span<const uint8_t>(bytes).subspan(hashed));
    uint64_t sum = 0;
    if (!hash.Number(sum) || sum != Fnv1a(bytes.data(), hashed)) return std::nullopt;
    Reader in(std::span<const uint8_t>(bytes).subspan(kMagic.size(), hashed - kMagic.size()));
    ChangePlan plan;
    uint64_t device = 0, inode = 0, count = 0;
    if (!in.Number(device) || !in.Number(inode) || !in.Take(plan.folder) || !in.Take(plan.file) || !in.Take(plan.bytes))
        return std::nullopt;
    // The older form goes straight from the file's bytes to the renames, so read and places stay
    // empty.
    if (withRead) {
        if (!in.Take(plan.read) || !in.Number(count)) return std::nullopt;
        for (uint64_t i = 0; i < count; ++i) {
            uint64_t place = 0;
            if (!in.Number(place)) return std::nullopt;
            plan.places.push_back(static_cast<int64_t>(place));
        }
    }
    if (!in.Number(count)) return std::nullopt;
    plan.identity = {static_cast<dev_t>(device), static_cast<ino_t>(inode)};
    for (uint64_t i = 0; i < count; ++i) {
        PlannedRename rename;
        if (!in.Take(rename.from) || !in.Take(rename.to)) return std::nullopt;
        plan.renames.push_back(std::move(rename));
    }
    // Bytes left over mean the fields do not match this layout, even when the hash is right.
    if (!in.AtEnd()) return std::nullopt;
    return plan;
}
