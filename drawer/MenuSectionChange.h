#pragma once
// The drawer rebuilds the whole file around the section it saves, so only a
// change on disk to that section is one the sysop must hear about.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/menus/MenuFileText.h"

// True when the file at path still exists and the entry's section in it
// now (the file's bytes) is not the section as read: changed, or gone.
bool SectionChangedOnDisk(const std::string& path, std::string_view sectionRead, const std::vector<uint8_t>& now,
                          const MenuEntry& entry);
