#pragma once
// The saves of a menu file through the save pipeline: a section rewritten
// into the file as it is now, asked about only when that very section
// changed on disk; a file changed whole (a section made, renamed or
// deleted), asked about whenever the file changed.
#include <functional>
#include <string>
#include <string_view>

#include "formats/menus/MenuFileDisk.h"
#include "saving/SavePipeline.h"

// The entry's section, read as sectionRead from the file read, becomes
// body. written holds what the file holds after a save. The state folder
// must outlive the job.
SaveJob MenuSectionSaveJob(const StateFolder& state, const std::string& path, const MenuEntry& entry,
                           const SharedMenuFile& read, const std::string& sectionRead, const std::string& body,
                           SharedMenuFile& written);
// The file, read as before, becomes after.
SaveJob MenuFileSaveJob(const StateFolder& state, const std::string& path, const MenuEntry& entry,
                        const std::vector<uint8_t>& before, std::vector<uint8_t> after, SharedMenuFile& written);
// The confirm step of both: false, with why, when the bytes would be more
// than the tools read.
bool MenuFileFits(const std::vector<uint8_t>& bytes);
