#pragma once
// The title, author and group that exported art is signed with, asked once
// and kept in the editor's folder for every later export.
#include <optional>

#include "drawer/ArtExport.h"

inline constexpr const char* kSauceMemoryFileName = "VEXSAUCE.TXT";

// Nothing when the file is missing or cannot be read.
std::optional<SauceFields> RememberedSauce();
// Three lines, CR LF after each; false when the file cannot be written.
bool RememberSauce(const SauceFields& fields);
