// PLAYER.DAT of any bytes: a file that ends inside a record is refused with
// error 100; otherwise the live records come back byte for byte when saved,
// and an edited text or number changes only its own bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/core/ProgramEnd.h"
#include "players/PlayerFile.h"

namespace {

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "player file: %s\n", what);
    std::abort();
}

constexpr RecordText kTexts[] = {PlayerFields::Handle, PlayerFields::RealName, PlayerFields::WeaponName,
                                      PlayerFields::ArmourName};
constexpr RecordNumber kNumbers[] = {PlayerFields::HitPoints, PlayerFields::PocketGold, PlayerFields::Level,
                                          PlayerFields::Class, PlayerFields::MarriedTo, PlayerFields::Flirted};

// Sets one field of the record and checks that only its bytes moved.
void EditOneField(FuzzedDataProvider& in, PlayerRecord& record) {
    const PlayerRecord before = record;
    int first = 0, last = 0;  // the bytes the field may change
    if (in.ConsumeBool()) {
        const RecordText field = in.PickValueInArray(kTexts);
        const std::string value = in.ConsumeRandomLengthString(80);
        record.SetText(field, value);
        const size_t kept = std::min<size_t>(value.size(), static_cast<size_t>(field.maxLength));
        Check(record.Text(field) == value.substr(0, kept), "a text reads back otherwise");
        first = field.offset;
        last = field.offset + static_cast<int>(kept);
    } else {
        const RecordNumber field = in.PickValueInArray(kNumbers);
        const int32_t value = in.ConsumeIntegral<int32_t>();
        record.SetNumber(field, value);
        const int32_t low = field.width == 4 ? value : field.width == 2 ? static_cast<int16_t>(value)
                                                                        : static_cast<int8_t>(value);
        Check(record.Number(field) == low, "a number reads back otherwise");
        first = field.offset;
        last = field.offset + field.width - 1;
    }
    for (int i = 0; i < PlayerRecord::kSize; ++i)
        if (i < first || i > last) Check(record.bytes[i] == before.bytes[i], "an edit changed another field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const size_t fileSize = in.ConsumeIntegralInRange<size_t>(0, in.remaining_bytes());
    const std::vector<uint8_t> file = in.ConsumeBytes<uint8_t>(fileSize);
    PlayerTable table;
    try {
        table.slots = LivePlayers(file);
    } catch (const RunTimeError& e) {
        Check(e.Number() == kErrorReadPastEnd && file.size() % PlayerRecord::kSize != 0, "a whole file refused");
        return 0;
    }
    Check(file.size() % PlayerRecord::kSize == 0, "a file that ends inside a record loaded");
    std::vector<uint8_t> live;
    for (size_t at = 0; at < file.size(); at += PlayerRecord::kSize) {
        const bool deleted = file[at] == 1 && file[at + 1] == 'X';
        if (!deleted) live.insert(live.end(), file.begin() + at, file.begin() + at + PlayerRecord::kSize);
    }
    Check(PlayerFileBytes(table) == live, "the saved file is not the live records");
    if (!table.slots.empty() && in.remaining_bytes() > 0) {
        PlayerRecord& record = table.slots[in.ConsumeIntegralInRange<size_t>(0, table.slots.size() - 1)];
        EditOneField(in, record);
        Check(LivePlayers(PlayerFileBytes(table)).size() == table.slots.size() - (record.IsDeleted() ? 1 : 0),
              "a reload lost or gained players");
    }
    return 0;
}
