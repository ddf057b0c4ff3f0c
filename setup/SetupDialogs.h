#pragma once
// setup's two small dialogs: the LORD directory and the about box.
#include <optional>
#include <string>
#include <string_view>

#include "formats/config/ConfigRecord.h"

// The stored form of a typed LORD directory: upper case, ending in one
// backslash, or empty for the current directory. Nothing when that form
// does not fit in the record's 67 characters.
std::optional<std::string> StoredLordPath(std::string_view entry);

// Edits the record's LordPath. An entry that does not fit is refused with a
// beep, and the dialog comes back on it as typed; Esc keeps the stored path.
void LordPathDialog(ConfigRecord& record);
void AboutBox();
