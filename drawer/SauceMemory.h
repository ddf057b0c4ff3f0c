#pragma once
// The title, author and group that exported art is signed with, asked once
// and kept in VEX's state folder for every later export.
#include <optional>

#include "drawer/ArtExport.h"
#include "files/StateFolder.h"

// Its name in the state folder.
inline constexpr const char* kSauceMemoryFileName = "VEXSAUCE.TXT";

// Nothing when the file is missing or cannot be read.
std::optional<SauceFields> RememberedSauce(const StateFolder& state);
// Three lines, CR LF after each; false when the file cannot be written.
bool RememberSauce(const StateFolder& state, const SauceFields& fields);
