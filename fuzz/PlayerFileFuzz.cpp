// PLAYER.DAT of any bytes: a file that ends inside a record is refused with
// error 100; otherwise the live records come back byte for byte when saved,
// and an edited text or number changes only its own bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/core/ProgramEnd.h"
#include "formats/players/PlayerFile.h"
#include "formats/players/PlayerFormat.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/RecordEdits.h"

namespace {

// Passed to each FuzzCheck here and to EditOneField, so a failed check inside the shared edit
// still names this target.
constexpr const char* kTarget = "player file";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const size_t fileSize = in.ConsumeIntegralInRange<size_t>(0, in.remaining_bytes());
    const std::vector<uint8_t> file = in.ConsumeBytes<uint8_t>(fileSize);
    PlayerTable table;
    try {
        table.slots = LivePlayers(file);
    } catch (const RunTimeError& e) {
        FuzzCheck(e.Number() == kErrorReadPastEnd && file.size() % PlayerRecord::kSize != 0, kTarget,
                  "a whole file refused");
        return 0;
    }
    FuzzCheck(file.size() % PlayerRecord::kSize == 0, kTarget, "a file that ends inside a record loaded");
    std::vector<uint8_t> live;
    for (size_t at = 0; at < file.size(); at += PlayerRecord::kSize) {
        const bool deleted = file[at] == 1 && file[at + 1] == 'X';
        const auto record = file.begin() + static_cast<std::ptrdiff_t>(at);
        if (!deleted) live.insert(live.end(), record, record + PlayerRecord::kSize);
    }
    FuzzCheck(PlayerFileBytes(table) == live, kTarget, "the saved file is not the live records");
    if (!table.slots.empty() && in.remaining_bytes() > 0) {
        PlayerRecord& record = table.slots[in.ConsumeIntegralInRange<size_t>(0, table.slots.size() - 1)];
        EditOneField<PlayerRecord::kSize>(in, record, kPlayerFormat, kTarget);
        FuzzCheck(LivePlayers(PlayerFileBytes(table)).size() == table.slots.size() - (record.IsDeleted() ? 1 : 0),
                  kTarget, "a reload lost or gained players");
    }
    return 0;
}
