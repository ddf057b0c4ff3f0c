#pragma once
// Which record each entry of an import changes. By number, the record that
// has the number now must hold the name the entry gives and the name in its
// raw bytes, so an export older than a compacted file changes nobody else.
// By name, an entry is the one live record of that name, wherever it is now.
#include <string>
#include <vector>

#include "cli/ImportEntries.h"
#include "cli/RecordFile.h"

// Each entry as the change of the record it names, in the order given. A
// number the record found by name no longer has goes to notes. CommandError
// naming the entry, the record and both names (or positions) when the
// entry is not that record, or nothing says what it was made from.
std::vector<RecordChange> MatchedChanges(const RecordFile& file, const std::vector<ImportEntry>& entries, bool byName,
                                         std::vector<std::string>& notes);
