#pragma once
// Writes a command's edits of a record file as the tools save: merged record
// by record with what the game wrote since the file was read, the version
// replaced kept, the file replaced in one step.
#include <ostream>
#include <vector>

#include "cli/RecordFile.h"
#include "files/StateFolder.h"

// Prints a line per changed field ("record 3 (Bob): Level: 4 -> 12") to out
// and writes, unless dryRun. CommandError, nothing written, when the game
// changed a record the edits change too, or the file's shape allows no merge.
// Returns the number of records changed.
// The version replaced, and a journal of a rewrite in place, go in state.
int SaveRecordEdits(const StateFolder& state, const RecordFile& file, const std::vector<EditedRecord>& edited,
                    bool dryRun, std::ostream& out);
