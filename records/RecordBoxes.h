#pragma once
// The record editor's boxes and list over its screen (F1 to F4), keys
// only; each moves the record shown when the sysop picks one.
#include <string>
#include <vector>

#include "records/RecordKeys.h"
#include "records/RecordLayout.h"

void ShowEditorKeys(const RecordLayout& layout);
void JumpToNumber(const RecordLayout& layout, RecordBrowse& browse);
// lastFind is offered again, for the next match.
void FindByName(const RecordLayout& layout, const std::vector<RecordBytes>& records, RecordBrowse& browse,
                std::string& lastFind);
void ChooseFromList(const RecordLayout& layout, const std::vector<RecordBytes>& records, RecordBrowse& browse);
