/*
 * Runs a save with the sysop answering whatever it asks. SaveFromScreen builds the decisions,
 * SaveSettled repeats the save while the file keeps changing, and SaveOrLeave wraps both in the
 * retry box. The last result is then turned into the outcome the tool sees.
 */
#include "widgets/ScreenSave.h"

#include "console/Screen.h"
#include "saving/UnsavedEdits.h"
#include "widgets/ChangedFileBox.h"
#include "widgets/ConflictBox.h"
#include "widgets/ProblemBox.h"

namespace {

// Where the screen waits while a notice covers it.
constexpr int kNoticeSlot = 3;

// The default takes every result not named above as saved, so a new SaveResult that means anything
// else needs its own case.
SaveOutcome OutcomeOf(SaveResult result) {
    switch (result) {
        case SaveResult::NothingEdited:
            return SaveOutcome::NothingEdited;
        case SaveResult::KeptTheirs:
            return SaveOutcome::KeptTheirs;
        case SaveResult::BackToTool:
        case SaveResult::NotConfirmed:
            return SaveOutcome::BackToTool;
        default:
            return SaveOutcome::Saved;
    }
}

}  // namespace

// The functions returned here run after this call has ended, so they hold their own copies of name
// and recordName, not references.
SaveDecisions ScreenDecisions(const std::string& name,
                              const std::function<std::string(const RecordBytes&)>& recordName) {
    return {
        // A file removed meanwhile is written anew.
        .writeWhenGone = [] { return true; },
        .changedFile = [name] { return AskAboutChangedFile(name); },
        .conflicts = [name,
                      recordName](std::vector<MergedRecord>& merged) { ResolveConflicts(merged, name, recordName); },
        .confirm = {},
        .versionNotKept =
            [name](const std::string& why) {
                // The problem box does not restore what it covers, so the screen is saved around
                // it and the save goes on over the same picture.
                Screen::SaveScreen(kNoticeSlot);
                ProblemBox(name + ": the version before this save", "could not be kept (" + why + ").");
                Screen::RestoreScreen(kNoticeSlot);
            },
    };
}

// KeepsChanging is never returned: each such result starts the whole save again, with no limit on
// the number of tries.
SaveResult SaveSettled(const StateFolder& state, const SaveJob& job, const SaveDecisions& decisions) {
    SaveResult result = SaveFile(state, job, decisions);
    while (result == SaveResult::KeepsChanging) result = SaveFile(state, job, decisions);
    return result;
}

// Only a RunTimeError opens the retry box; other exceptions pass through to the caller. Each retry
// calls save from its beginning, so save must bear being run more than once.
bool SaveOrLeave(const std::string& name, const std::function<void()>& save, std::string_view leave) {
    for (;;) {
        try {
            save();
            return true;
        } catch (const RunTimeError& error) {
            if (!AskRetrySave(name, error, leave)) return false;
        }
    }
}

SaveOutcome SaveFromScreen(const StateFolder& state, const SaveJob& job,
                           const std::function<std::string(const RecordBytes&)>& recordName) {
    SaveResult result = SaveResult::NothingEdited;
    const SaveDecisions decisions = ScreenDecisions(job.name, recordName);
    // The result comes out through the captured variable. When the sysop leaves, it may still hold
    // its first value, so saved is checked before it is used.
    const bool saved = SaveOrLeave(job.name, [&] { result = SaveSettled(state, job, decisions); });
    // The sysop has decided about the edits: nothing is kept for a hang-up now.
    PendingEdits::Drop();
    return saved ? OutcomeOf(result) : SaveOutcome::LeftUnsaved;
}
