#pragma once
// The drawer rebuilds the whole file around the section it saves, so only a
// change on disk to that section is one the sysop must hear about.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/menus/MenuFileText.h"

// True when the file at path still exists and the entry's section changed
// between read and now (the file's bytes then and now).
bool SectionChangedOnDisk(const std::string& path, const std::vector<uint8_t>& read, const std::vector<uint8_t>& now,
                          const MenuEntry& entry);
