// WEAPONS.DAT, ARMOR.DAT and TRAINERS.DAT of any bytes: fewer than their
// fixed count of whole records is error 100; otherwise saving gives back
// every byte, the tail behind the records too; and an edited field changes
// only its own bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "errors/RunTimeError.h"
#include "formats/masters/MasterFormat.h"
#include "formats/shop/ShopFormat.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/RecordEdits.h"

namespace {

constexpr const char* kTarget = "data files";

template <class Record>
void FuzzFile(FuzzedDataProvider& in, const RecordFormat& format) {
    const size_t recordsSize = format.fixedCount * format.recordSize;
    // Mostly whole files, short inputs stretched by repeating them.
    const size_t extra = in.ConsumeIntegralInRange<size_t>(0, 600);
    const std::vector<uint8_t> seed = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 4096));
    std::vector<uint8_t> file;
    const size_t wanted = in.ConsumeBool() ? recordsSize + extra : extra * 10;
    for (size_t i = 0; i < wanted; ++i) file.push_back(seed.empty() ? 0 : seed[i % seed.size()]);
    SplitFile split;
    try {
        split = SplitRecords(format, file);
    } catch (const RunTimeError& e) {
        FuzzCheck(e.Number() == kErrorReadPastEnd && file.size() < recordsSize, kTarget, "a whole file refused");
        return;
    }
    FuzzCheck(file.size() >= recordsSize && split.records.size() == format.fixedCount, kTarget, "a short file split");
    FuzzCheck(JoinRecords(split) == file, kTarget, "the saved file differs from the one read");
    RecordBytes& bytes = split.records[in.ConsumeIntegralInRange<size_t>(0, split.records.size() - 1)];
    Record record;
    std::copy_n(bytes.begin(), Record::kSize, record.bytes.begin());
    EditOneField<Record::kSize>(in, record, format, kTarget);
    bytes.assign(record.bytes.begin(), record.bytes.end());
    const std::vector<uint8_t> edited = JoinRecords(split);
    FuzzCheck(edited.size() == file.size() && JoinRecords(SplitRecords(format, edited)) == edited, kTarget,
              "an edited file does not load as saved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
        case 0:
            FuzzFile<ShopRecord>(in, kWeaponFormat);
            break;
        case 1:
            FuzzFile<ShopRecord>(in, kArmourFormat);
            break;
        default:
            FuzzFile<MasterRecord>(in, kMasterFormat);
            break;
    }
    return 0;
}
