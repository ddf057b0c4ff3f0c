/*
 * Turns record edits into a save job whose merge step works on records, not on raw bytes. The
 * format is held by reference and must outlive the job.
 */
#include "saving/RecordFileSave.h"

SaveJob RecordFileSaveJob(const RecordFormat& format, const std::string& path, const std::vector<uint8_t>& read,
                          std::vector<uint8_t> mine, const std::optional<RecordEdits>& edits) {
    SaveJob job;
    job.path = path;
    job.name = std::string(format.fileName);
    job.limit = format.fileLimit;
    job.read = read;
    job.mine = std::move(mine);
    // Without edits there is nothing to test for changes, so the save goes ahead.
    job.edited = !edits || AnyEdits(*edits);
    job.records = {format.recordSize, format.fixedCount};
    job.merge = RecordMergeStep(
        [edits](const std::vector<uint8_t>& now) { return edits ? MergeWithNow(*edits, now) : std::nullopt; },
        [&format](const std::vector<MergedRecord>& merged, const std::vector<uint8_t>& now) {
            return MergedFileBytes(format, merged, now);
        });
    return job;
}
