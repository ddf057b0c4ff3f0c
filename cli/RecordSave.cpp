/*
 * Applies a command's edited records to a record file and reports field by field what that
 * changes. SaveRecordEdits builds a save job from the edits merged into the file as read, then
 * hands it to SaveFile with callbacks that steer the rest. job.merge repeats the merge on newer
 * bytes, the conflict callback stops the save by throwing, and the confirm callback prints the
 * changes and declines when it is a dry run.
 */
#include "cli/RecordSave.h"

#include "cli/CommandError.h"
#include "cli/CommandSave.h"
#include "cli/FieldChanges.h"
#include "cli/Told.h"
#include "formats/records/RecordFileMerge.h"
#include "saving/RecordFileSave.h"

namespace {

// The whole file's bytes with the edits merged into now. The lambdas capture by reference, which
// holds because the step they build is called in the same expression; storing that step for later
// would leave them dangling.
std::optional<std::vector<uint8_t>> MergedFile(const RecordFile& file, const std::vector<EditedRecord>& edited,
                                               const std::vector<uint8_t>& now, const ConflictResolver& resolve) {
    const RecordFormat& format = *file.kind->format;
    return RecordMergeStep(
        [&](const std::vector<uint8_t>& bytes) { return MergeEdited(format, edited, file.read.size(), bytes); },
        [&](const std::vector<MergedRecord>& merged, const std::vector<uint8_t>& bytes) {
            return MergedFileBytes(format, merged, bytes);
        })(now, resolve);
}

// Records both changed are named, and nothing is written.
void RefuseConflicts(const RecordFile& file, const std::vector<MergedRecord>& merged) {
    // The separator goes before each name but the first, so two conflicts read "A, B".
    std::string both;
    for (size_t i = 0; i < merged.size(); ++i)
        if (merged[i].Conflict()) both += (both.empty() ? "" : ", ") + file.Describe(i);
    throw CommandError(file.kind->fileName + " changed on disk meanwhile, and the game changed " + both +
                       " as well; nothing written. Run the command again on the file as it is now");
}

// Compares records at the same position and returns how many records differ, not how many fields:
// one with three changed fields prints three lines and counts once.
int PrintChanges(const RecordFile& file, const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes,
                 std::ostream& out) {
    const RecordKind& kind = *file.kind;
    const std::vector<RecordBytes> after = SplitRecords(*kind.format, bytes).records;
    const std::vector<RecordBytes> before = SplitRecords(*kind.format, now).records;
    int changed = 0;
    // Stops at the shorter of the two files, so a record found in only one is neither printed nor
    // counted.
    for (size_t i = 0; i < after.size() && i < before.size(); ++i) {
        const RecordBytes& mine = after[i];
        const RecordBytes& was = before[i];
        if (mine == was) continue;
        ++changed;
        // Numbered from 1 and named from the old bytes, so a renamed record is listed under the
        // name it had.
        const std::string where = "record " + std::to_string(i + 1) + " (" + kind.NameOf(was) + ")";
        const std::vector<FieldChange> changes = FieldChanges(kind, was, mine);
        for (const FieldChange& change : changes)
            PrintLine(out,
                      where + ": " + change.field->name + ": " + change.before.dump() + " -> " + change.after.dump());
        if (changes.empty()) PrintLine(out, where + ": bytes that no field shows");
    }
    return changed;
}

std::string Records(int count) { return std::to_string(count) + " record" + (count == 1 ? "" : "s"); }

}  // namespace

int SaveRecordEdits(const StateFolder& state, const RecordFile& file, const std::vector<EditedRecord>& edited,
                    bool dryRun, std::ostream& out) {
    const std::string& name = file.kind->fileName;
    SaveDecisions decisions =
        CommandDecisions(name, "changed on disk since it was read and no longer holds the records it held");
    // Set before the job is built, because the first merge below already calls it.
    decisions.conflicts = [&file](std::vector<MergedRecord>& merged) { RefuseConflicts(file, merged); };
    // What the edits make of the file as read; a record whose export is older
    // than the file may conflict with it already.
    SaveJob job = RecordFileSaveJob(*file.kind->format, file.path, file.read,
                                    *MergedFile(file, edited, file.read, decisions.conflicts), std::nullopt);
    job.merge = [&](const std::vector<uint8_t>& now, const ConflictResolver& resolve) {
        return MergedFile(file, edited, now, resolve);
    };
    // Filled in by confirm while SaveFile runs and read only after it returns.
    int changed = 0;
    decisions.confirm = [&](const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes) {
        changed = PrintChanges(file, now, bytes, out);
        // The changes are printed by now either way; false here is what makes a dry run end as
        // NotConfirmed.
        return !dryRun;
    };
    switch (SaveFile(state, job, decisions)) {
        case SaveResult::Unchanged:
        case SaveResult::NothingEdited:
            out << name << ": nothing to change\n";
            return 0;
        case SaveResult::NotConfirmed:
            out << name << ": " << Records(changed) << " would change (dry run: nothing written)\n";
            // A dry run returns the same kind of count as a real save.
            return changed;
        case SaveResult::Saved:
            out << name << ": " << Records(changed) << " changed\n";
            return changed;
        default:
            throw CommandError(name + " keeps changing on disk; nothing written. Try again in a moment");
    }
}
