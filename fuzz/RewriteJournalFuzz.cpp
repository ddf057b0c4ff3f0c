// Any bytes as a rewrite's journal: read without fault, and a whole one of
// this format is written back byte for byte. Any journal made is read back
// as made, and cut short anywhere it is taken for one whose rewrite never
// began.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/RewriteJournal.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "rewrite journal";

bool Same(const RewriteJournalEntry& a, const RewriteJournalEntry& b) {
    return a.path == b.path && a.identity == b.identity && a.original == b.original && a.replacement == b.replacement;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const ParsedRewriteJournal parsed = ParseRewriteJournal(bytes);
    if (parsed.format == RewriteJournalFormat::kCurrent)
        FuzzCheck(RewriteJournalBytes(parsed.entry) == bytes, kTarget, "a journal read is not written back as it was");
    if (parsed.format != RewriteJournalFormat::kCurrent && parsed.format != RewriteJournalFormat::kOlder)
        FuzzCheck(parsed.entry.path.empty(), kTarget, "a path read from no journal");

    FuzzedDataProvider in(data, size);
    RewriteJournalEntry entry;
    entry.identity = {in.ConsumeIntegral<dev_t>(), in.ConsumeIntegral<ino_t>()};
    entry.path = in.ConsumeRandomLengthString(300);
    entry.original = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 4096));
    entry.replacement = in.ConsumeRemainingBytes<uint8_t>();
    const std::vector<uint8_t> made = RewriteJournalBytes(entry);
    const ParsedRewriteJournal back = ParseRewriteJournal(made);
    FuzzCheck(back.format == RewriteJournalFormat::kCurrent && Same(back.entry, entry), kTarget,
              "a journal made is not read back as made");
    for (const size_t cut : {size_t{0}, size_t{7}, made.size() / 2, made.size() - 1}) {
        const std::vector<uint8_t> shorter(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(cut));
        FuzzCheck(ParseRewriteJournal(shorter).format == RewriteJournalFormat::kCutShort, kTarget,
                  "a journal cut short is taken for a whole one");
    }
    return 0;
}
