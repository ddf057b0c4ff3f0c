// Any two versions of a record file of any shape, the one read and the one
// saved: the writes of its rewrite in place, made over the bytes read and cut
// where the saved ones are shorter, give the saved bytes; each is one whole
// record at its place or, last, the tail behind the records; a record the
// same at its place is never written. A file cut short by a kill after any
// whole part of a whole-file rewrite is told to hold only old or new bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/FileReplace.h"
#include "files/RewriteJournal.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "record rewrite";

// Where the records of bytes of the shape end and the tail begins.
size_t TailAt(size_t size, const RecordShape& shape) {
    if (shape.recordSize == 0) return 0;
    const size_t whole = size / shape.recordSize;
    return (shape.fixedCount > 0 ? std::min(whole, shape.fixedCount) : whole) * shape.recordSize;
}

bool Same(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, size_t at, size_t length) {
    return at + length <= a.size() && at + length <= b.size() &&
           std::equal(a.begin() + static_cast<std::ptrdiff_t>(at), a.begin() + static_cast<std::ptrdiff_t>(at + length),
                      b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const RecordShape shape{in.ConsumeIntegralInRange<size_t>(0, 16), in.ConsumeIntegralInRange<size_t>(0, 4)};
    const std::vector<uint8_t> read = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 2048));
    const std::vector<uint8_t> saved = in.ConsumeRemainingBytes<uint8_t>();

    const std::vector<RecordWrite> writes = RecordWrites(read, saved, shape);
    const size_t tailAt = TailAt(saved.size(), shape);
    std::vector<uint8_t> file = read;
    for (size_t i = 0; i < writes.size(); ++i) {
        const RecordWrite& write = writes[i];
        FuzzCheck(write.length > 0 && write.at + write.length <= saved.size(), kTarget, "a write past the new bytes");
        const bool record = write.at < tailAt;
        if (record) {
            FuzzCheck(write.length == shape.recordSize && write.at % shape.recordSize == 0, kTarget,
                      "a record's write is not the whole record at its place");
            FuzzCheck(
                write.at + write.length > TailAt(read.size(), shape) || !Same(read, saved, write.at, write.length),
                kTarget, "a record the same at its place is written");
        } else {
            FuzzCheck(i + 1 == writes.size() && write.at == tailAt && write.at + write.length == saved.size(), kTarget,
                      "the tail is not one last write behind the records");
        }
        FuzzCheck(i == 0 || writes[i - 1].at + writes[i - 1].length <= write.at, kTarget, "writes out of order");
        FuzzCheck(write.at <= file.size(), kTarget, "a write leaves a hole");
        if (file.size() < write.at + write.length) file.resize(write.at + write.length);
        std::copy_n(saved.begin() + static_cast<std::ptrdiff_t>(write.at), write.length,
                    file.begin() + static_cast<std::ptrdiff_t>(write.at));
    }
    if (saved.size() < file.size()) file.resize(saved.size());
    FuzzCheck(file == saved, kTarget, "the writes do not make the saved bytes");
    if (MovesRecords(read, saved, shape))
        FuzzCheck(TailAt(saved.size(), shape) < TailAt(read.size(), shape), kTarget, "a move without fewer records");

    // A whole-file rewrite from read to saved, cut short after any whole part.
    for (size_t written = 0;; written += kRewritePart) {
        const size_t cut = std::min(written, saved.size());
        std::vector<uint8_t> left(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(cut));
        if (read.size() > cut) left.insert(left.end(), read.begin() + static_cast<std::ptrdiff_t>(cut), read.end());
        FuzzCheck(HoldsOnlyOldOrNew(left, read, saved), kTarget, "a rewrite cut short is taken for another writer's");
        if (cut == saved.size()) break;
    }
    FuzzCheck(HoldsOnlyOldOrNew(saved, read, saved), kTarget, "the new bytes are taken for another writer's");
    return 0;
}
