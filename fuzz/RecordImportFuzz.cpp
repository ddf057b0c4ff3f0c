// `VEX players import` and `VEX monsters import` as a whole, on a record
// file in memory: any JSON or CSV text is parsed, matched to the file's
// records and applied, or refused with CommandError; nothing else may end
// it (a library's exception included). An applied import changes only the
// records it names, each keeping its size. The file's own export, imported
// back, changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CommandError.h"
#include "cli/ImportEntries.h"
#include "cli/ImportMatch.h"
#include "cli/Output.h"
#include "cli/RecordEdits.h"
#include "cli/RecordFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "record import";

// Records of the fuzzer's bytes, enough of them for a file of a fixed count.
std::vector<uint8_t> FileBytes(FuzzedDataProvider& in, const RecordKind& kind) {
    const size_t size = kind.format->recordSize;
    std::vector<uint8_t> bytes = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 3) * size);
    if (kind.format->fixedCount == 0) return bytes;
    bytes.resize(size, 0);
    std::vector<uint8_t> file;
    for (size_t i = 0; i < kind.format->fixedCount; ++i) file.insert(file.end(), bytes.begin(), bytes.end());
    return file;
}

std::string ExportOf(const RecordFile& file, OutputFormat format) {
    std::ostringstream text;
    RowPrinter printer(format, ExportColumns(*file.kind), text);
    for (size_t i = 0; i < file.records.size(); ++i) printer.Row(ExportValues(file, i));
    printer.Finish();
    return text.str();
}

std::vector<EditedRecord> Imported(const RecordFile& file, const std::string& text, bool csv, bool byName,
                                   ApplyRules rules) {
    std::vector<std::string> notes;
    return AppliedChanges(file, MatchedChanges(file, ImportEntries(*file.kind, text, csv), byName, notes), notes,
                          rules);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const RecordKind& kind = in.ConsumeBool() ? PlayerKind() : MonsterKind();
    const bool csv = in.ConsumeBool();
    const bool byName = in.ConsumeBool();
    const ApplyRules rules{.overGame = in.ConsumeBool(), .strict = in.ConsumeBool()};
    const RecordFile file = [&] {
        try {
            return RecordFileOf(kind, kind.fileName, FileBytes(in, kind));
        } catch (const CommandError&) {
            return RecordFile();
        }
    }();
    if (file.kind == nullptr) return 0;

    const std::vector<EditedRecord> back =
        Imported(file, ExportOf(file, csv ? OutputFormat::Csv : OutputFormat::Json), csv, false, {});
    for (const EditedRecord& record : back) FuzzCheck(!record.edited, kTarget, "its own export changed a record");

    const std::string text = in.ConsumeRemainingBytesAsString();
    try {
        const std::vector<EditedRecord> edited = Imported(file, text, csv, byName, rules);
        FuzzCheck(edited.size() == file.records.size(), kTarget, "records gained or lost");
        for (const EditedRecord& record : edited) {
            FuzzCheck(record.mine && record.mine->size() == kind.format->recordSize, kTarget,
                      "a record changed its size");
            FuzzCheck(record.edited == (record.mine != record.base), kTarget, "an edit not marked as one");
        }
    } catch (const CommandError&) {
        // Refused, as the command tells the sysop.
    }
    return 0;
}
