#pragma once
// Edits are never made to a file that cannot take them: a tool asks before
// it lets the sysop change anything.
#include <string>
#include <string_view>

// True when the file at path can be saved. Otherwise the problem box says
// why in plain words, naming the file as name, and the tool does not open.
bool SaveableOrExplain(const std::string& path, std::string_view name);
