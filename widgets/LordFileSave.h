#pragma once
// How a tool writes back a file it read whole, while the game may be
// changing it: nothing when nothing was edited; a merge, record by record,
// with the game's changes made meanwhile; the version replaced kept; a
// failure shown with the choice to try again or leave without saving.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/StateFolder.h"
#include "formats/records/RecordMerge.h"
#include "widgets/SaveFailedBox.h"

struct LordFileSave {
    std::string path;           // the host path
    std::string name;           // the file as the sysop knows it ("PLAYER.DAT")
    size_t limit = 0;           // the most bytes the file may hold
    std::vector<uint8_t> read;  // as the tool read it
    std::vector<uint8_t> mine;  // what the save writes while the file is as read
    bool edited = true;
    // The merge with the bytes on disk now; nothing when their shape allows none.
    std::function<std::optional<std::vector<MergedRecord>>(const std::vector<uint8_t>& now)> merge;
    // The file to write from the merged records and the bytes now.
    std::function<std::vector<uint8_t>(const std::vector<MergedRecord>&, const std::vector<uint8_t>& now)> join;
    // A record named for the sysop (a player's Handle).
    std::function<std::string(const RecordBytes&)> recordName;
    // Writes the bytes in one step; RunTimeError on failure. ReplaceFile when not given.
    std::function<void(const std::vector<uint8_t>&)> write;
};

enum class SaveOutcome { Saved, NothingEdited, KeptTheirs, LeftUnsaved, BackToTool };
// The version replaced, and a journal of a rewrite in place, go in the state folder.
SaveOutcome SaveLordFile(const StateFolder& state, const LordFileSave& save);
// The edits went to the file, or the sysop chose the file's version over
// them: kept edits of an earlier run are then done with. Left unsaved or
// backed out of, they are kept for another try.
inline bool EditsSettled(SaveOutcome outcome) {
    return outcome != SaveOutcome::LeftUnsaved && outcome != SaveOutcome::BackToTool;
}

// The version before the save is kept (see KeepVersion); when it cannot be,
// a box says so and the save goes on.
void KeepVersionOrSay(const StateFolder& state, const std::string& path, const std::string& name);
// Runs a save until it succeeds or the sysop leaves without saving (the
// retry box, its L line saying leave); false when left.
bool SaveOrLeave(const std::string& name, const std::function<void()>& save, std::string_view leave = kLeaveUnsaved);
