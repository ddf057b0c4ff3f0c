/*
 * Finds the entry's section by name and occurrence in the bytes just read, and compares it with
 * the text read earlier.
 */
#include "drawer/MenuSectionChange.h"

#include "files/FileTools.h"
#include "formats/menus/MenuFileText.h"
#include "formats/menus/SectionText.h"

bool SectionChangedOnDisk(const std::string& path, std::string_view sectionRead, const std::vector<uint8_t>& now,
                          const MenuEntry& entry) {
    if (!FileTools::Exists(path)) return false;
    return SectionText(AsText(now), entry.Name, entry.Occurrence) != sectionRead;
}
