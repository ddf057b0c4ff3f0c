#pragma once
// The game and the sysop changed the same record: the sysop chooses, record
// by record, or once for all that are left.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/records/RecordMerge.h"

// Asks about every conflict of merged, in file order, naming each record by
// recordName(its version on disk); afterwards none is left and each record
// holds the version chosen. fileName is the file as the sysop knows it.
void ResolveConflicts(std::vector<MergedRecord>& merged, std::string_view fileName,
                      const std::function<std::string(const RecordBytes&)>& recordName);
