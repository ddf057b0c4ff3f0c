/*
 * Merges records by index from three sides: the base as read, the sysop's version and the file
 * now. MergeRecords cuts the file into records and settles the unchanged ones itself, leaving the
 * others to Merged. JoinedRecords then writes the versions taken in order, passing over those left
 * out.
 */
#include "formats/records/RecordMerge.h"

#include <algorithm>

namespace {

// Does not check bounds; MergeRecords makes sure beforehand that the index lies within the file.
RecordBytes RecordAt(const std::vector<uint8_t>& file, size_t index, size_t size) {
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(index * size);
    return {first, first + static_cast<std::ptrdiff_t>(size)};
}

// The order of the tests matters: mine is read only once it is known to be there, and a conflict
// remains only when both sides changed the record differently.
MergedRecord Merged(const EditedRecord& record, RecordBytes theirs) {
    if (theirs == record.base) return {record.mine, std::nullopt};
    // The game's change to a record the sysop left alone (or left out) stands.
    if (!record.edited || !record.mine) return {std::move(theirs), std::nullopt};
    if (*record.mine == theirs) return {record.mine, std::nullopt};
    return {record.mine, std::move(theirs)};
}

}  // namespace

std::optional<std::vector<MergedRecord>> MergeRecords(const std::vector<EditedRecord>& edited,
                                                      const std::vector<uint8_t>& theirs, size_t recordSize,
                                                      const TheirsAdjust& adjust) {
    // A size of zero is tested first, since the remainder and division after it would divide by
    // zero.
    if (recordSize == 0 || theirs.size() % recordSize != 0 || theirs.size() / recordSize < edited.size())
        return std::nullopt;
    // Calling an empty std::function throws, so without an adjustment the record passes through as
    // it is.
    const auto adjusted = [&adjust](RecordBytes record) { return adjust ? adjust(std::move(record)) : record; };
    std::vector<MergedRecord> merged;
    merged.reserve(theirs.size() / recordSize);
    for (size_t i = 0; i < edited.size(); ++i) {
        // Compared with the base before it is adjusted: moving a reference first would make an
        // untouched record look changed by the game.
        RecordBytes now = RecordAt(theirs, i, recordSize);
        // Unchanged by the game: the sysop's version, with nothing to adjust.
        if (now == edited[i].base)
            merged.push_back({edited[i].mine, std::nullopt});
        else
            merged.push_back(Merged(edited[i], adjusted(std::move(now))));
    }
    for (size_t i = edited.size(); i < theirs.size() / recordSize; ++i)
        merged.push_back({adjusted(RecordAt(theirs, i, recordSize)), std::nullopt});
    return merged;
}

std::vector<uint8_t> JoinedRecords(const std::vector<MergedRecord>& merged) {
    std::vector<uint8_t> bytes;
    for (const MergedRecord& record : merged)
        if (record.taken) bytes.insert(bytes.end(), record.taken->begin(), record.taken->end());
    return bytes;
}

bool AnyEdited(const std::vector<EditedRecord>& edited) {
    return std::any_of(edited.begin(), edited.end(), [](const EditedRecord& r) { return r.edited; });
}
