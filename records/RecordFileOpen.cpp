#include "records/RecordFileOpen.h"

#include "errors/RunTimeError.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "widgets/ProblemBox.h"

namespace {

// What a line of the problem box holds.
constexpr size_t kBoxCells = 46;

}  // namespace

std::optional<OpenedFile> OpenRecordFile(const RecordFormat& format, const std::string& path) {
    const std::string name(format.fileName);
    if (!FileTools::Exists(path)) {
        ProblemBox("There is no " + name, "in the LORD directory.");
        return std::nullopt;
    }
    try {
        std::vector<uint8_t> read = ReadWholeFile(path, format.fileLimit);
        // A file cut short or grown odd is shown, never taken for records.
        if (const std::optional<std::string> fault = ShapeFault(format, read.size())) {
            ProblemBox(name + " is not a whole file: it", *fault);
            return std::nullopt;
        }
        SplitFile split = SplitRecords(format, read);
        return OpenedFile{std::move(split.records), std::move(split.tail), std::move(read)};
    } catch (const RunTimeError& e) {
        ProblemBox(name + " cannot be read:", std::string(e.what()).substr(0, kBoxCells));
        return std::nullopt;
    }
}
