/*
 * Merges two edited versions of a list of lines against the version both started from. ChangesOf
 * turns each side into an ordered list of replaced stretches, numbered by the lines read.
 * MergeLines walks both lists together, gives up where stretches clash, and rebuilds the result
 * from the lines read and the accepted changes. MergeLineFiles adds the comment and count lines.
 */
#include "formats/lines/LineMerge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Matching lines costs read × changed steps: beyond this the save asks instead.
constexpr size_t kMostSteps = size_t{1} << 22;

// The lines read from first to last (not included) became lines.
struct Change {
    // Both indexes count lines of read, whichever side changed. Equal indexes mean an insertion
    // before that line; a stretch with no new lines is a deletion.
    size_t first = 0;
    size_t last = 0;
    std::vector<FileLine> lines;
    bool operator==(const Change&) const = default;
};

// What turned read into changed: the stretches outside a longest common
// subsequence of lines.
std::vector<Change> ChangesOf(const std::vector<FileLine>& read, const std::vector<FileLine>& changed) {
    const size_t n = read.size();
    const size_t m = changed.size();
    // common[i][j]: the longest common subsequence of read from i and changed from j.
    std::vector<std::vector<uint32_t>> common(n + 1, std::vector<uint32_t>(m + 1, 0));
    // Filled from the end, since a cell needs the next row and the next column; the extra row and
    // column of zeros stand for nothing left to match.
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[i][j] =
                read[i] == changed[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    std::vector<Change> changes;
    Change open;
    size_t i = 0;
    size_t j = 0;
    const auto close = [&] {
        if (open.first != i || !open.lines.empty()) {
            open.last = i;
            changes.push_back(open);
        }
    };
    open.first = 0;
    // With A B C read and A X C now: A matches, X is collected, B is skipped, and the match at C
    // closes the change {1, 2, X}.
    while (i < n || j < m) {
        if (i < n && j < m && read[i] == changed[j]) {
            close();
            ++i;
            ++j;
            open = {i, i, {}};
        } else if (j < m && (i == n || common[i][j + 1] >= common[i + 1][j])) {
            open.lines.push_back(changed[j++]);
        } else {
            ++i;
        }
    }
    close();
    return changes;
}

// Stretches leave out their last index, so an insertion at either edge of a replaced stretch does
// not clash: against 2 to 5, one at 2 or 5 passes and one at 3 overlaps.
bool Overlap(const Change& a, const Change& b) {
    if (a.first == a.last && b.first == b.last) return a.first == b.first;
    return a.first < b.last && b.first < a.last;
}

// Of two changes that do not overlap: an insertion before the stretch that starts where it goes.
bool Before(const Change& a, const Change& b) { return a.first < b.first || (a.first == b.first && a.first == a.last); }

template <class T>
std::optional<T> MergedValue(const T& read, const T& mine, const T& now) {
    if (mine == read) return now;
    if (now == read || now == mine) return mine;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<FileLine>> MergeLines(const std::vector<FileLine>& read, const std::vector<FileLine>& mine,
                                                const std::vector<FileLine>& now) {
    // These shortcuts come before the step limit, so a long file that only one side changed still
    // merges.
    if (mine == read) return now;
    if (now == read || now == mine) return mine;
    const size_t steps = (read.size() + 1) * (std::max(mine.size(), now.size()) + 1);
    if (steps > kMostSteps) return std::nullopt;
    const std::vector<Change> ours = ChangesOf(read, mine);
    const std::vector<Change> theirs = ChangesOf(read, now);
    std::vector<Change> all;
    size_t a = 0;
    size_t b = 0;
    while (a < ours.size() || b < theirs.size()) {
        if (a < ours.size() && b < theirs.size() && Overlap(ours[a], theirs[b])) {
            if (!(ours[a] == theirs[b])) return std::nullopt;
            all.push_back(ours[a++]);
            ++b;
        } else if (b == theirs.size() || (a < ours.size() && Before(ours[a], theirs[b]))) {
            all.push_back(ours[a++]);
        } else {
            all.push_back(theirs[b++]);
        }
    }
    std::vector<FileLine> merged;
    // The first line of read not yet dealt with; moving it to change.last skips the lines
    // replaced. This needs the changes in order and without overlap, as the walk above leaves
    // them.
    size_t at = 0;
    for (const Change& change : all) {
        merged.insert(merged.end(), read.begin() + static_cast<std::ptrdiff_t>(at),
                      read.begin() + static_cast<std::ptrdiff_t>(change.first));
        merged.insert(merged.end(), change.lines.begin(), change.lines.end());
        at = change.last;
    }
    merged.insert(merged.end(), read.begin() + static_cast<std::ptrdiff_t>(at), read.end());
    return merged;
}

std::optional<LineFile> MergeLineFiles(const LineFile& read, const LineFile& mine, const LineFile& now) {
    // The outer optional is empty on a conflict, the inner one when the file has no comment line.
    std::optional<std::optional<FileLine>> comment = MergedValue(read.comment, mine.comment, now.comment);
    std::optional<std::vector<FileLine>> lines = MergeLines(read.lines, mine.lines, now.lines);
    if (!comment || !lines) return std::nullopt;
    // The count may not fit the merged lines yet; LineFileBytes corrects its number on writing.
    return LineFile{*comment, now.count ? now.count : mine.count, std::move(*lines)};
}
