#include "widgets/LordFileSave.h"

#include "console/Screen.h"
#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "saving/KeptVersions.h"
#include "saving/UnsavedEdits.h"
#include "widgets/ChangedFileBox.h"
#include "widgets/ConflictBox.h"
#include "widgets/ProblemBox.h"
#include "widgets/SaveFailedBox.h"

namespace {

// Where the screen waits while a notice covers it.
constexpr int kNoticeSlot = 3;

// The bytes to write, from the file as it is now; nothing when the sysop
// keeps the game's file as it is or goes back to the tool, which declined says.
std::optional<std::vector<uint8_t>> BytesToWrite(const LordFileSave& save, SaveOutcome& declined) {
    // A file removed meanwhile is written anew.
    if (!FileTools::Exists(save.path)) return save.mine;
    const std::vector<uint8_t> now = ReadWholeFile(save.path, save.limit);
    if (now == save.read) return save.mine;
    std::optional<std::vector<MergedRecord>> merged = save.merge ? save.merge(now) : std::nullopt;
    if (!merged) {
        const ChangedFileChoice choice = AskAboutChangedFile(save.name);
        if (choice == ChangedFileChoice::WriteOver) return save.mine;
        declined = choice == ChangedFileChoice::KeepTheirs ? SaveOutcome::KeptTheirs : SaveOutcome::BackToTool;
        return std::nullopt;
    }
    ResolveConflicts(*merged, save.name, save.recordName);
    std::vector<uint8_t> bytes = save.join(*merged, now);
    // The game may have written again while the sysop chose: merge once more.
    if (!FileStillHolds(save.path, now)) return BytesToWrite(save, declined);
    return bytes;
}

}  // namespace

void KeepVersionOrSay(const StateFolder& state, const std::string& path, const std::string& name) {
    const auto why = KeepVersion(state, path, name);
    if (!why) return;
    Screen::SaveScreen(kNoticeSlot);
    ProblemBox(name + ": the version before this save", "could not be kept (" + *why + ").");
    Screen::RestoreScreen(kNoticeSlot);
}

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

SaveOutcome SaveLordFile(const StateFolder& state, const LordFileSave& save) {
    if (!save.edited) return SaveOutcome::NothingEdited;
    SaveOutcome outcome = SaveOutcome::Saved;
    const bool saved = SaveOrLeave(save.name, [&] {
        const std::optional<std::vector<uint8_t>> bytes = BytesToWrite(save, outcome);
        if (!bytes) return;
        KeepVersionOrSay(state, save.path, save.name);
        if (save.write)
            save.write(*bytes);
        else
            ReplaceFile(state, save.path, *bytes);
    });
    // The sysop has decided about the edits: nothing is kept for a hang-up now.
    PendingEdits::Drop();
    return saved ? outcome : SaveOutcome::LeftUnsaved;
}
