/*
 * Builds the save job for an edited file of lines and judges whether bytes have that file's shape.
 * The job carries its own copies of the edit and of the file as read, which a three-way merge
 * needs when the disk holds something else.
 */
#include "saving/LineFileSave.h"

#include "formats/lines/LineMerge.h"

SaveJob LineFileSaveJob(const LineFileType& type, const std::string& path, const std::vector<uint8_t>& read,
                        const LineFile& mine) {
    SaveJob job;
    job.path = path;
    job.name = std::string(type.fileName);
    job.limit = kLineFileLimit;
    job.read = read;
    job.mine = LineFileBytes(mine);
    // A count that says another number than the lines read is no edit of the sysop's.
    job.edited = mine != ReadLineFile(type, read);
    // The type is held by reference and must outlive the job; the base is parsed once, here.
    job.merge = [&type, base = ReadLineFile(type, read), mine](
                    const std::vector<uint8_t>& now, const ConflictResolver&) -> std::optional<std::vector<uint8_t>> {
        const LineFile theirs = ReadLineFile(type, now);
        // Lines that fail the type's own check are not merged: returning none leaves the choice to
        // the caller.
        if (EditFault(type, theirs)) return std::nullopt;
        const std::optional<LineFile> merged = MergeLineFiles(base, mine, theirs);
        if (!merged) return std::nullopt;
        return LineFileBytes(*merged);
    };
    return job;
}

std::optional<std::string> LineFileShapeFault(const LineFileType& type, const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kLineFileLimit) return "is larger than any " + std::string(type.fileName) + " VEX reads";
    if (EditFault(type, ReadLineFile(type, bytes))) return "has no count of lines as its second line";
    return std::nullopt;
}
