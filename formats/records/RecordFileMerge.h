#pragma once
// A record file of a format against the game: what the sysop's records
// changed of the file as it was read, the positions a save takes away, and
// the merge with the file as it is now.
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/records/RecordFormat.h"
#include "formats/records/RecordMerge.h"

// Positions count the live records only, so every record the sysop deleted
// moves the ones behind it down by one.
struct PositionsGone {
    std::vector<int> positions;  // ascending, positions among the records read
    bool Any() const { return !positions.empty(); }
    // Where a record read at position ends up; none for a deleted one.
    std::optional<int> After(int position) const;
};

// The sysop's side of a file read: for each record read, the version the
// save writes, or none where the save leaves it out.
struct RecordEdits {
    const RecordFormat* format = nullptr;
    std::vector<uint8_t> read;  // the file as it was read
    std::vector<std::optional<RecordBytes>> mine;
};
// An editor that keeps only the live records (live[k] is the k-th live record
// read): the records deleted before it read the file are left out, or with
// keepDeleted stay at their places as read. Nothing when live does not hold
// one record for each live one read.
std::optional<RecordEdits> EditsOfLive(const RecordFormat& format, const std::vector<uint8_t>& read,
                                       const std::vector<RecordBytes>& live, bool keepDeleted = false);
// An editor that keeps every record: mine[i] is record i's version.
RecordEdits EditsOfAll(const RecordFormat& format, const std::vector<uint8_t>& read,
                       const std::vector<RecordBytes>& mine);

// The live records read that the sysop deleted.
PositionsGone DeletedPositions(const RecordEdits& edits);
// A record of the game's with its position references moved past the gone positions.
RecordBytes WithPositionsGone(const RecordFormat& format, RecordBytes record, const PositionsGone& gone);
// The sysop's side of each record read: what showing a record does on its
// own (capitals) and the references a delete moves are no edits.
std::vector<EditedRecord> EditedRecords(const RecordEdits& edits);
bool AnyEdits(const RecordEdits& edits);
// The file the save writes while the file is as read.
std::vector<uint8_t> MineBytes(const RecordEdits& edits);

// The three-way merge with the file as it is now (see MergeRecords). A
// record the sysop deleted stays deleted whatever the game did to it: the
// references moved with the delete depend on it. Nothing when the file now
// has fewer records than were read, is no file of the format, or has a
// fixed count of records and another length than the one read.
std::optional<std::vector<MergedRecord>> MergeWithNow(const RecordEdits& edits, const std::vector<uint8_t>& now);
// The same for edits made otherwise (each with the base it was made from),
// of a file of readSize bytes.
std::optional<std::vector<MergedRecord>> MergeEdited(const RecordFormat& format,
                                                     const std::vector<EditedRecord>& edited, size_t readSize,
                                                     const std::vector<uint8_t>& now, const PositionsGone& gone = {});
// Where each merged record goes in the file the merge writes: its index among
// the records taken, -1 where it is left out.
std::vector<int64_t> PlacesTaken(const std::vector<MergedRecord>& merged);
// The edits a file written as bytes holds, read as `read`, with each record
// read at its place (PlacesTaken); nothing when they do not fit together.
std::optional<RecordEdits> EditsOfPlaces(const RecordFormat& format, const std::vector<uint8_t>& read,
                                         const std::vector<uint8_t>& bytes, const std::vector<int64_t>& places);
// The merged records with the bytes now behind them, which no editor changes.
std::vector<uint8_t> MergedFileBytes(const RecordFormat& format, const std::vector<MergedRecord>& merged,
                                     const std::vector<uint8_t>& now);
