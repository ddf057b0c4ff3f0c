#pragma once
// The record editor's save on the way out, its edits kept meanwhile for a
// hang-up, and edits kept at an earlier end saved the same way: one for
// every record file, through the save pipeline.
#include "files/StateFolder.h"
#include "records/RecordLayout.h"
#include "saving/UnsavedEdits.h"
#include "widgets/ScreenSave.h"

// Writes the records back to the file as read: nothing when nothing was
// edited, merged with what the game changed meanwhile, the files that follow
// a position moved with the deletes; a failure offers to try again or to
// leave without saving.
SaveOutcome SaveRecordEdits(const StateFolder& state, const RecordLayout& layout, const OpenedFile& edited);
// The edits as they stand, kept if the program is ended from outside.
void HoldRecordEdits(const StateFolder& state, const RecordLayout& layout, const OpenedFile& edited);
// Edits kept at an earlier end; false when the sysop left without saving.
bool ApplyKeptRecordEdits(const StateFolder& state, const RecordLayout& layout, const UnsavedEdits& edits);
