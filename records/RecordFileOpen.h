#pragma once
// Opening a record file that needs nothing of its own to open: read whole,
// split into its records, or a box saying why there is nothing to edit.
#include <optional>
#include <string>

#include "records/RecordLayout.h"

std::optional<OpenedFile> OpenRecordFile(const RecordFormat& format, const std::string& path);

// OpenRecordFile as a layout's open.
template <const RecordFormat& format>
std::optional<OpenedFile> OpenFileOf(const std::string& path) {
    return OpenRecordFile(format, path);
}
