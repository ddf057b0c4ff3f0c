#pragma once
// A tool's save through the save pipeline, the sysop deciding: the File
// Changed box where the file cannot be merged, the conflict box for records
// both changed, a notice where the version cannot be kept, and the retry box
// for a failure, with the choice to try again or leave without saving.
#include <functional>
#include <string>
#include <string_view>

#include "saving/SavePipeline.h"
#include "widgets/SaveFailedBox.h"

enum class SaveOutcome { Saved, NothingEdited, KeptTheirs, LeftUnsaved, BackToTool };
// recordName names a record for the sysop (a player's Handle) in the conflict box.
SaveOutcome SaveFromScreen(const StateFolder& state, const SaveJob& job,
                           const std::function<std::string(const RecordBytes&)>& recordName = {});
// The edits went to the file, or the sysop chose the file's version over
// them: kept edits of an earlier run are then done with. Left unsaved or
// backed out of, they are kept for another try.
inline bool EditsSettled(SaveOutcome outcome) {
    return outcome != SaveOutcome::LeftUnsaved && outcome != SaveOutcome::BackToTool;
}

// The pipeline's save, merged again for as long as the game keeps writing:
// the sysop waits rather than loses the save.
SaveResult SaveSettled(const StateFolder& state, const SaveJob& job, const SaveDecisions& decisions);
// The decisions of a screen's save: ask, and tell over the screen.
SaveDecisions ScreenDecisions(const std::string& name,
                              const std::function<std::string(const RecordBytes&)>& recordName);
// Runs a save until it succeeds or the sysop leaves without saving (the
// retry box, its L line saying leave); false when left.
bool SaveOrLeave(const std::string& name, const std::function<void()>& save, std::string_view leave = kLeaveUnsaved);
