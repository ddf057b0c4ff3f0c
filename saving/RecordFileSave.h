#pragma once
// The save of a record file's edits: merged record by record with the file
// as it is now, through the save pipeline.
#include <optional>
#include <string>
#include <vector>

#include "formats/records/RecordFileMerge.h"
#include "saving/SavePipeline.h"

// The file at path, read as edits.read; mine is what the save writes while
// the file is as read. Without edits (an editor's records that do not come
// from the bytes read) the file is written whole and any change on disk is
// asked about. Rewritten in place, the file takes only the records that
// changed, each in one write (job.records).
SaveJob RecordFileSaveJob(const RecordFormat& format, const std::string& path, const std::vector<uint8_t>& read,
                          std::vector<uint8_t> mine, const std::optional<RecordEdits>& edits);
