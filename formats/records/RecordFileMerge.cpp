/*
 * Compares the records an editor holds with the file they were read from, and produces the bytes
 * to save, either from those records alone or merged with the file as it is now. RecordEdits
 * carries the bytes read and one version per record. EditedRecords sets each version against its
 * base, DeletedPositions finds the positions that go, and MergeEdited passes both on to
 * MergeRecords. MergedFileBytes then adds the tail of the file now. RecordEdits only points to its
 * format, so the format must outlive it.
 */
#include "formats/records/RecordFileMerge.h"

#include <algorithm>

#include "text/TextHelpers.h"

namespace {

// None for bytes that are no file of the format: nothing was read from them.
std::vector<RecordBytes> RecordsRead(const RecordEdits& edits) {
    // SplitRecords throws on such bytes, so the shape is asked first.
    if (ShapeFault(*edits.format, edits.read.size())) return {};
    return SplitRecords(*edits.format, edits.read).records;
}

// What showing the record and the deletes would have made of the record read.
bool OnlyReworked(const RecordFormat& format, const RecordBytes& read, const RecordBytes& mine,
                  const PositionsGone& gone) {
    // Whole records are compared byte for byte, first with only the references moved, then with
    // the capitals fields raised as well. Any other difference makes the record an edit.
    RecordBytes expected = WithPositionsGone(format, read, gone);
    if (mine == expected) return true;
    for (const RecordField& field : format.fields)
        if (field.capitals) SetTextIn(expected, field.text, UpperText(TextIn(expected, field.text)));
    return mine == expected;
}

// None gives false: a record the save leaves out is not counted, only one still present under the
// deleted name.
bool Deleted(const RecordFormat& format, const std::optional<RecordBytes>& record) {
    return record && IsDeleted(format, *record);
}

}  // namespace

// A position drops by the number of gone ones below it. With 2 and 5 gone, 1 stays 1, 2 gives
// none, 4 becomes 3 and 7 becomes 5. Both searches need the list in ascending order.
std::optional<int> PositionsGone::After(int position) const {
    if (std::binary_search(positions.begin(), positions.end(), position)) return std::nullopt;
    return position -
           static_cast<int>(std::lower_bound(positions.begin(), positions.end(), position) - positions.begin());
}

std::optional<RecordEdits> EditsOfLive(const RecordFormat& format, const std::vector<uint8_t>& read,
                                       const std::vector<RecordBytes>& live, bool keepDeleted) {
    if (ShapeFault(format, read.size())) return std::nullopt;
    RecordEdits edits{&format, read, {}};
    // Index of the first live record not yet handed out. For a file read as A, deleted, B, mine
    // becomes live[0], none, live[1].
    size_t next = 0;
    for (const RecordBytes& record : RecordsRead(edits)) {
        if (IsDeleted(format, record)) {
            // Already deleted: the save leaves it out, or leaves it where it is.
            edits.mine.emplace_back(keepDeleted ? std::optional<RecordBytes>(record) : std::nullopt);
            continue;
        }
        if (next == live.size()) return std::nullopt;
        edits.mine.emplace_back(live[next++]);
    }
    // Live records left over do not belong to this file, just as running out of them above does
    // not.
    if (next != live.size()) return std::nullopt;
    return edits;
}

// The counts are not compared here: EditedRecords and DeletedPositions stop at the shorter list,
// while MineBytes writes all of mine.
RecordEdits EditsOfAll(const RecordFormat& format, const std::vector<uint8_t>& read,
                       const std::vector<RecordBytes>& mine) {
    return {&format, read, {mine.begin(), mine.end()}};
}

// If A, X, B, C are read with X already deleted, their positions are 0, none, 1, 2; deleting B
// then gives 1 alone. Walking in file order keeps the list ascending, as After needs.
PositionsGone DeletedPositions(const RecordEdits& edits) {
    PositionsGone gone;
    if (!edits.format->positions) return gone;
    const std::vector<RecordBytes> read = RecordsRead(edits);
    const std::vector<std::optional<int>> positions = PositionsOf(*edits.format, read);
    for (size_t i = 0; i < read.size() && i < edits.mine.size(); ++i)
        if (positions[i] && Deleted(*edits.format, edits.mine[i])) gone.positions.push_back(*positions[i]);
    return gone;
}

// Apply this once per record, since a second pass would move the references again: with 1 gone, 2
// becomes 1, and then -1.
RecordBytes WithPositionsGone(const RecordFormat& format, RecordBytes record, const PositionsGone& gone) {
    if (!gone.Any() || IsDeleted(format, record)) return record;
    for (const RecordNumber reference : format.positionReferences) {
        const int32_t position = NumberIn(record, reference);
        // A negative reference points at no record and stays as it is; one to a gone position
        // becomes -1.
        if (position >= 0) SetNumberIn(record, reference, gone.After(position).value_or(-1));
    }
    return record;
}

std::vector<EditedRecord> EditedRecords(const RecordEdits& edits) {
    const RecordFormat& format = *edits.format;
    const PositionsGone gone = DeletedPositions(edits);
    const std::vector<RecordBytes> read = RecordsRead(edits);
    std::vector<EditedRecord> edited;
    edited.reserve(read.size());
    for (size_t i = 0; i < read.size() && i < edits.mine.size(); ++i) {
        const std::optional<RecordBytes>& mine = edits.mine[i];
        // A record left out is not an edit, so a change the game made to it stands in the merge. A
        // delete is one, because its version is still present, under the deleted name.
        edited.push_back({read[i], mine, mine && !OnlyReworked(format, read[i], *mine, gone)});
    }
    return edited;
}

// False does not mean that MineBytes equals the bytes read: capitals and left-out deleted records
// can still make them differ.
bool AnyEdits(const RecordEdits& edits) { return AnyEdited(EditedRecords(edits)); }

std::vector<uint8_t> MineBytes(const RecordEdits& edits) {
    SplitFile file;
    // The tail comes from the bytes read, so it is saved back unchanged; bytes of the wrong shape
    // give none.
    if (!ShapeFault(*edits.format, edits.read.size())) file.tail = SplitRecords(*edits.format, edits.read).tail;
    for (const std::optional<RecordBytes>& record : edits.mine)
        if (record) file.records.push_back(*record);
    return JoinRecords(file);
}

// Another save (a second VEX) that dropped deleted records moved every
// later one down: the records read are matched again with the file now,
// the dropped ones left out and each live one found by its name in order.
// Nothing when the file now is not the one read with deleted records gone.
std::optional<std::vector<EditedRecord>> WithoutDropped(const RecordFormat& format,
                                                        const std::vector<EditedRecord>& edited,
                                                        const std::vector<uint8_t>& now) {
    // Without a deleted name no record can have been dropped, so there is nothing to realign.
    if (format.deletedName.empty()) return std::nullopt;
    const size_t count = RecordCount(format, now.size());
    const auto nowAt = [&](size_t j) {
        const auto first = now.begin() + static_cast<std::ptrdiff_t>(j * format.recordSize);
        return RecordBytes(first, first + static_cast<std::ptrdiff_t>(format.recordSize));
    };
    std::vector<EditedRecord> kept;
    // The next record of the file now to be matched. With A, X, B read and A, B there now, A
    // matches, X differs from B and is skipped, then B matches B. Records after the last match are
    // left for MergeRecords to treat as appended.
    size_t j = 0;
    for (const EditedRecord& record : edited) {
        const bool deleted = IsDeleted(format, record.base);
        // A deleted record must match in full, since its name is the same as that of every other
        // deleted one. A live one is matched by name alone, so the game may have changed its other
        // fields.
        if (j < count &&
            (deleted ? nowAt(j) == record.base : NameOf(format, nowAt(j)) == NameOf(format, record.base))) {
            kept.push_back(record);
            ++j;
        } else if (!deleted) {
            return std::nullopt;
        }
    }
    return kept;
}

// Every live record read still has its name at its place in the file now.
bool SameNamesInPlace(const RecordFormat& format, const std::vector<EditedRecord>& edited,
                      const std::vector<uint8_t>& now) {
    for (size_t i = 0; i < edited.size(); ++i) {
        // The place of a deleted record may hold anything now, so it proves nothing about the
        // order.
        if (IsDeleted(format, edited[i].base)) continue;
        const size_t at = i * format.recordSize;
        if (at + format.recordSize > now.size()) return false;
        if (NameOf(format, {now.data() + at, format.recordSize}) != NameOf(format, edited[i].base)) return false;
    }
    return true;
}

std::optional<std::vector<MergedRecord>> MergeEdited(const RecordFormat& format,
                                                     const std::vector<EditedRecord>& edited, size_t readSize,
                                                     const std::vector<uint8_t>& now, const PositionsGone& gone) {
    if (ShapeFault(format, now.size())) return std::nullopt;
    // What follows a fixed count of records is not ours to understand: once
    // it changed length, nothing tells which of its bytes are whose.
    if (format.fixedCount > 0 && now.size() != readSize) return std::nullopt;
    const size_t recordsSize = RecordsSize(format, now.size());
    const size_t count = RecordCount(format, now.size());
    std::optional<std::vector<EditedRecord>> realigned;
    // Realigning is tried when records are missing or a live name is not at its place. If it fails
    // but there are enough records, the merge goes by place after all, as when the game renamed a
    // record. The gone positions stay valid either way, because they count live records only.
    if (count < edited.size() || !SameNamesInPlace(format, edited, now)) {
        realigned = WithoutDropped(format, edited, now);
        // Too few records to be the file read: no merge.
        if (!realigned && count < edited.size()) return std::nullopt;
    }
    // Only the records go in, without the tail, because MergeRecords refuses a length that is no
    // whole number of records. The game's versions get the same reference moves as the sysop's.
    auto merged = MergeRecords(realigned ? *realigned : edited,
                               {now.begin(), now.begin() + static_cast<std::ptrdiff_t>(recordsSize)}, format.recordSize,
                               [&](RecordBytes record) { return WithPositionsGone(format, std::move(record), gone); });
    if (!merged) return std::nullopt;
    // A conflict always has a version taken, so reading it here needs no check.
    for (MergedRecord& record : *merged)
        if (record.Conflict() && IsDeleted(format, *record.taken)) record.theirs.reset();
    return merged;
}

std::optional<std::vector<MergedRecord>> MergeWithNow(const RecordEdits& edits, const std::vector<uint8_t>& now) {
    return MergeEdited(*edits.format, EditedRecords(edits), edits.read.size(), now, DeletedPositions(edits));
}

// Records taken, left out, taken give 0, -1, 1.
std::vector<int64_t> PlacesTaken(const std::vector<MergedRecord>& merged) {
    std::vector<int64_t> places;
    places.reserve(merged.size());
    int64_t next = 0;
    for (const MergedRecord& record : merged) places.push_back(record.taken ? next++ : -1);
    return places;
}

// Undoes PlacesTaken: a negative place becomes none, any other picks that record out of bytes.
// There must be exactly one place for each record read.
std::optional<RecordEdits> EditsOfPlaces(const RecordFormat& format, const std::vector<uint8_t>& read,
                                         const std::vector<uint8_t>& bytes, const std::vector<int64_t>& places) {
    if (ShapeFault(format, read.size()) || ShapeFault(format, bytes.size())) return std::nullopt;
    RecordEdits edits{&format, read, {}};
    const std::vector<RecordBytes> written = SplitRecords(format, bytes).records;
    if (places.size() != RecordsRead(edits).size()) return std::nullopt;
    for (const int64_t place : places) {
        // The size is cast to signed because -1 compared as unsigned would be a huge number and be
        // refused here.
        if (place >= static_cast<int64_t>(written.size())) return std::nullopt;
        edits.mine.push_back(place < 0 ? std::nullopt : std::optional(written[static_cast<size_t>(place)]));
    }
    return edits;
}

std::vector<uint8_t> MergedFileBytes(const RecordFormat& format, const std::vector<MergedRecord>& merged,
                                     const std::vector<uint8_t>& now) {
    std::vector<uint8_t> bytes = JoinedRecords(merged);
    const size_t recordsSize = RecordsSize(format, now.size());
    // RecordsSize gives the full size of a fixed count even for a shorter file, so the start is
    // kept from passing the end.
    bytes.insert(bytes.end(), now.begin() + static_cast<std::ptrdiff_t>(std::min(recordsSize, now.size())), now.end());
    return bytes;
}
