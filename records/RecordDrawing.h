#pragma once
// The record editor's screen as the layout says: its frame, which record
// is shown, the labels with the current one marked, and every value,
// composed in the off-screen page and shown in one piece.
#include <vector>

#include "records/RecordKeys.h"
#include "records/RecordLayout.h"

void DrawRecordScreen(const RecordLayout& layout, const std::vector<RecordBytes>& records, const RecordBrowse& browse);
