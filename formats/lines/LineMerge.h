#pragma once
// LORD does not write these files as it runs, but a sysop may change one
// beside the editor. The sysop's edits and that change are merged line by
// line, lines matched by their bytes, where they touch different lines.
#include <optional>
#include <vector>

#include "formats/lines/LineFile.h"

// The three-way merge of the lines read, the sysop's and the lines now:
// every stretch of lines read that only one side changed takes that side's
// lines. Nothing when both changed the same stretch differently (or the
// files are too long to match line by line).
std::optional<std::vector<FileLine>> MergeLines(const std::vector<FileLine>& read, const std::vector<FileLine>& mine,
                                                const std::vector<FileLine>& now);
// The same for whole files: the comment line as one more line that only
// one side may change, the count line following the merged lines.
std::optional<LineFile> MergeLineFiles(const LineFile& read, const LineFile& mine, const LineFile& now);
