#pragma once
// Every save of a LORD file and of VEX.CFG, from the screens and the command
// line alike: the file read as it is now, merged with what the tool read,
// checked to still hold what was merged against, the version it replaces
// kept, then written. What to do where the game got in the way is decided
// by the caller: a screen asks the sysop, the command line refuses.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/FileReplace.h"
#include "files/StateFolder.h"
#include "formats/records/RecordMerge.h"

enum class ChangedFileChoice {
    WriteOver,   // the sysop's edits over the file (W)
    KeepTheirs,  // the file stays as it is now and the edits are lost (K)
    BackToTool,  // neither yet: back to the tool, the edits kept (B or Esc)
};

// Records that both the game and the sysop changed: each is settled by
// setting taken and dropping theirs (or the caller throws).
using ConflictResolver = std::function<void(std::vector<MergedRecord>&)>;

struct SaveJob {
    std::string path;           // the host path
    std::string name;           // the file as the sysop knows it ("PLAYER.DAT")
    size_t limit = 0;           // the most bytes the file may hold
    std::vector<uint8_t> read;  // the file as the tool read it
    std::vector<uint8_t> mine;  // what the save writes while the file is as read
    bool edited = true;
    // The bytes to write over the file as it is now, conflicts settled through
    // resolve; none when the two cannot be merged.
    std::function<std::optional<std::vector<uint8_t>>(const std::vector<uint8_t>& now, const ConflictResolver& resolve)>
        merge;
    // The bytes that write the sysop's edits over the file as it is now (the
    // sysop's W, a file gone meanwhile, given no bytes); mine when not given.
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>& now)> writeOver;
    // Writes the bytes over the file as the save read it just before (now;
    // empty when it was gone), so that a record file rewritten in place takes
    // only its changed records; RunTimeError on failure. When not given:
    // ReplaceRecordFile for a record file, else ReplaceFile.
    std::function<void(const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes)> write;
    // A record file's records (its RecordFormat's recordSize and fixedCount):
    // rewritten in place, it is written record by record, never journaled.
    // recordSize 0: a file that is written whole.
    RecordShape records;
};

struct SaveDecisions {
    // The file is gone since it was read: true writes it anew.
    std::function<bool()> writeWhenGone;
    // The file changed and cannot be merged.
    std::function<ChangedFileChoice()> changedFile;
    ConflictResolver conflicts;
    // Last before the write, with the file now and what will replace it;
    // false: nothing is written (a dry run).
    std::function<bool(const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes)> confirm;
    // The version the save replaces could not be kept; the save goes on.
    std::function<void(const std::string& why)> versionNotKept;
};

enum class SaveResult {
    Saved,
    NothingEdited,  // nothing to save
    Unchanged,      // the merge leaves the file as it is now: nothing written
    NotConfirmed,   // confirm said no
    KeptTheirs,     // the sysop chose the file as it is now
    BackToTool,     // neither: the edits are kept for another try
    Gone,           // the file is gone and is not written anew
    KeepsChanging,  // the game wrote each time before the write: nothing written
};

// RunTimeError from reading or writing the file goes to the caller.
SaveResult SaveFile(const StateFolder& state, const SaveJob& job, const SaveDecisions& decisions);

// A merge step for a file whose merge is record by record: merge gives the
// records (none: no merge), join the bytes from them and the file now.
std::function<std::optional<std::vector<uint8_t>>(const std::vector<uint8_t>&, const ConflictResolver&)>
RecordMergeStep(
    std::function<std::optional<std::vector<MergedRecord>>(const std::vector<uint8_t>& now)> merge,
    std::function<std::vector<uint8_t>(const std::vector<MergedRecord>&, const std::vector<uint8_t>& now)> join);
