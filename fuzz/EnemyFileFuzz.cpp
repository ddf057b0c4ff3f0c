// LENEMY.DAT of any bytes: fewer than 131 whole records is error 100;
// otherwise saving gives back every byte, the tail behind the records too;
// an edited field changes only its own bytes; and the death text, split
// into the editor's two lines and joined again, fits its field.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/core/ProgramEnd.h"
#include "formats/enemies/DeathLines.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/enemies/EnemyFormat.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/RecordEdits.h"

namespace {

constexpr const char* kTarget = "enemy file";
constexpr size_t kRecordsSize = static_cast<size_t>(kEnemyCount) * EnemyRecord::kSize;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Mostly whole files: the records are the first 31309 bytes, so short
    // inputs are stretched by repeating them.
    const size_t extra = in.ConsumeIntegralInRange<size_t>(0, 600);
    const std::vector<uint8_t> seed = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 4096));
    std::vector<uint8_t> file;
    const size_t wanted = in.ConsumeBool() ? kRecordsSize + extra : extra * 50;
    for (size_t i = 0; i < wanted; ++i) file.push_back(seed.empty() ? 0 : seed[i % seed.size()]);
    EnemyTable table;
    try {
        table = EnemiesFromBytes(file);
    } catch (const RunTimeError& e) {
        FuzzCheck(e.Number() == kErrorReadPastEnd && file.size() < kRecordsSize, kTarget, "a whole file refused");
        return 0;
    }
    FuzzCheck(file.size() >= kRecordsSize, kTarget, "a short file loaded");
    FuzzCheck(EnemyFileBytes(table) == file, kTarget, "the saved file differs from the one read");
    EnemyRecord& record = table.records[in.ConsumeIntegralInRange<size_t>(0, kEnemyCount - 1)];
    const std::string death = record.Text(EnemyFields::Death);
    const DeathLines lines = SplitDeath(death);
    FuzzCheck(JoinDeath(lines).size() <= static_cast<size_t>(EnemyFields::Death.maxLength), kTarget,
              "a joined death text longer than its field");
    FuzzCheck(lines.first.size() <= static_cast<size_t>(kDeathLineRoom), kTarget, "a first death line too long");
    // Only blanks next to the cut may go: a tidy text comes back whole.
    const bool tidy = death.find("  ") == std::string::npos && !death.starts_with(' ') && !death.ends_with(' ');
    FuzzCheck(!tidy || JoinDeath(lines) == death, kTarget, "a tidy death text changed by split and join");
    EditOneField<EnemyRecord::kSize>(in, record, kEnemyFormat, kTarget);
    FuzzCheck(EnemyFileBytes(EnemiesFromBytes(EnemyFileBytes(table))) == EnemyFileBytes(table), kTarget,
              "an edited file does not load as saved");
    return 0;
}
