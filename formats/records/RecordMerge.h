#pragma once
// LORD keeps running while the sysop edits. When a file of fixed records
// changed on disk since it was read, the sysop's edits and the game's are
// merged record by record, matched by their place in the file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

using RecordBytes = std::vector<uint8_t>;

// The sysop's side of one record that was read.
struct EditedRecord {
    RecordBytes base;                 // as it was read
    std::optional<RecordBytes> mine;  // as the save would write it; none: left out of the save
    // The sysop changed it: what the editor reworks on its own (a name put
    // in capitals on the way) is no edit.
    bool edited = false;
};

// One record of the merged file, in file order.
struct MergedRecord {
    std::optional<RecordBytes> taken;   // what is written; none: left out
    std::optional<RecordBytes> theirs;  // both sides changed it: the game's version (taken holds the sysop's)
    bool Conflict() const { return theirs.has_value(); }
};

// What the game's version of a record becomes beside the sysop's edits (a
// reference to a position the sysop's save moves, say).
using TheirsAdjust = std::function<RecordBytes(RecordBytes)>;

// The three-way merge of what was read (edited[i].base), what the sysop
// made of it and the records on disk now (theirs, recordSize bytes each):
// a record only the sysop changed takes the sysop's version, one only the
// game changed the game's, one both changed alike is no conflict, records
// the game appended are kept. Nothing when the file's shape allows no merge:
// not a whole number of records, or fewer than were read.
std::optional<std::vector<MergedRecord>> MergeRecords(const std::vector<EditedRecord>& edited,
                                                      const std::vector<uint8_t>& theirs, size_t recordSize,
                                                      const TheirsAdjust& adjust = {});

// The records the merge takes, joined; a conflict gives the version taken.
std::vector<uint8_t> JoinedRecords(const std::vector<MergedRecord>& merged);
// True when any read record was edited by the sysop.
bool AnyEdited(const std::vector<EditedRecord>& edited);
