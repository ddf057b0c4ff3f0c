// A file of lines of any bytes, as any of the five: read and written back
// unchanged it is the same file (its count put right where it was wrong); with a line edited, inserted or deleted the
// count says the lines, every other line keeps its bytes, and the merge of
// that edit with the file unchanged is the edit.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formats/lines/LineFile.h"
#include "formats/lines/LineMerge.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "line file";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const std::vector<LineFileType>& types = LineFileTypes();
    const LineFileType& type = types[input.ConsumeIntegralInRange<size_t>(0, types.size() - 1)];
    const size_t at = input.ConsumeIntegral<uint8_t>();
    const int edit = input.ConsumeIntegralInRange<int>(0, 2);
    const std::string line = input.ConsumeRandomLengthString(300);
    const std::vector<uint8_t> bytes = input.ConsumeRemainingBytes<uint8_t>();

    const LineFile file = ReadLineFile(type, bytes);
    // A count that says another number is put right whenever the file is written (a save needs an edit).
    const bool countRight = !file.count || !CountIn(*file.count) || CountIn(*file.count) == file.lines.size();
    if (countRight) FuzzCheck(LineFileBytes(file) == bytes, kTarget, "an unchanged file is written back otherwise");
    if (EditFault(type, file)) return 0;

    LineFile edited = file;
    const size_t place = edited.lines.empty() ? 0 : at % (edited.lines.size() + (edit == 1 ? 1 : 0));
    // A typed line holds no line end.
    const std::string text = line.substr(0, line.find_first_of("\r\n"));
    if (edit == 0 && place < edited.lines.size()) edited.lines[place].text = text;
    if (edit == 1) edited.lines.insert(edited.lines.begin() + static_cast<std::ptrdiff_t>(place), {text, "\r\n"});
    if (edit == 2 && place < edited.lines.size())
        edited.lines.erase(edited.lines.begin() + static_cast<std::ptrdiff_t>(place));
    const std::vector<uint8_t> written = LineFileBytes(edited);
    const LineFile back = ReadLineFile(type, written);
    FuzzCheck(back.lines.size() == edited.lines.size(), kTarget, "the lines written do not read back as many");
    for (size_t i = 0; i < back.lines.size(); ++i)
        FuzzCheck(back.lines[i].text == edited.lines[i].text, kTarget, "a line's bytes changed");
    if (type.counted)
        FuzzCheck(back.count && CountIn(*back.count) == back.lines.size(), kTarget, "the count is not the lines");
    const std::optional<LineFile> merged = MergeLineFiles(file, edited, file);
    FuzzCheck(merged && *merged == edited, kTarget, "a merge with the file as read is not the edit");
    return 0;
}
