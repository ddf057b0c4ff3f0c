/*
 * Takes one save from the bytes on disk to a result. Each try reads the file, picks what to write
 * (mine, a merge or a write-over), lets confirm refuse it, keeps the version being replaced and
 * then writes. RecordMergeStep builds the merge part of that path for files merged by records.
 */
#include "saving/SavePipeline.h"

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "saving/KeptVersions.h"

namespace {

// Merges with the game's writes made meanwhile a few times over before giving up.
constexpr int kMergeTries = 5;

}  // namespace

SaveResult SaveFile(const StateFolder& state, const SaveJob& job, const SaveDecisions& decisions) {
    if (!job.edited) return SaveResult::NothingEdited;
    // Another try starts from a fresh read, and only when the file changed while the merge or the
    // question was going on. After the fifth such change nothing is written.
    for (int attempt = 0; attempt < kMergeTries; ++attempt) {
        std::vector<uint8_t> now;
        std::optional<std::vector<uint8_t>> bytes;
        const bool gone = !FileTools::Exists(job.path);
        if (gone) {
            if (!decisions.writeWhenGone()) return SaveResult::Gone;
            bytes = job.writeOver ? job.writeOver({}) : job.mine;
        } else {
            now = ReadWholeFile(job.path, job.limit);
            if (now == job.read) {
                bytes = job.mine;
            } else {
                if (job.merge) bytes = job.merge(now, decisions.conflicts);
                // A job with no merge step and a merge that returns none end up here alike; every
                // answer but write-over ends the save with the file untouched.
                if (!bytes) {
                    const ChangedFileChoice choice = decisions.changedFile();
                    if (choice == ChangedFileChoice::KeepTheirs) return SaveResult::KeptTheirs;
                    if (choice == ChangedFileChoice::BackToTool) return SaveResult::BackToTool;
                    bytes = job.writeOver ? job.writeOver(now) : job.mine;
                }
                // The game may have written again while the merge was made or the sysop chose.
                if (!FileStillHolds(job.path, now)) continue;
            }
            // Tested before confirm and KeepVersion, so a merge that adds nothing leaves no new
            // version behind.
            if (*bytes == now) return SaveResult::Unchanged;
        }
        if (decisions.confirm && !decisions.confirm(now, *bytes)) return SaveResult::NotConfirmed;
        // The file as read just now is the version: read once, and what the write goes over.
        if (!gone)
            if (const auto why = KeepVersion(state, job.path, job.name, now)) decisions.versionNotKept(*why);
        // A job's own write takes the place of the default entirely, and job.records is then not
        // used.
        if (job.write)
            job.write(now, *bytes);
        else
            ReplaceRecordFile(state, job.path, now, *bytes, job.records);
        return SaveResult::Saved;
    }
    return SaveResult::KeepsChanging;
}

std::function<std::optional<std::vector<uint8_t>>(const std::vector<uint8_t>&, const ConflictResolver&)>
RecordMergeStep(
    std::function<std::optional<std::vector<MergedRecord>>(const std::vector<uint8_t>& now)> merge,
    std::function<std::vector<uint8_t>(const std::vector<MergedRecord>&, const std::vector<uint8_t>& now)> join) {
    return
        [merge = std::move(merge), join = std::move(join)](
            const std::vector<uint8_t>& now, const ConflictResolver& resolve) -> std::optional<std::vector<uint8_t>> {
            std::optional<std::vector<MergedRecord>> merged = merge(now);
            if (!merged) return std::nullopt;
            for (const MergedRecord& record : *merged)
                if (record.Conflict()) {
                    // Called once with the whole list, not once per conflict. It settles the
                    // records in place before join reads them; if it throws, no bytes are made.
                    resolve(*merged);
                    break;
                }
            return join(*merged, now);
        };
}
