/*
 * Looks a section up in a fresh index of the file and returns its bytes, header included, as a
 * view that lives only as long as the caller's bytes.
 */
#include "formats/menus/SectionText.h"

#include "formats/menus/MenuFileText.h"

std::string_view SectionText(std::string_view file, std::string_view name, int occurrence) {
    const MenuFileIndex index = IndexMenuFile(file);
    const MenuSection* section = FindSection(index, name, occurrence);
    if (section == nullptr) return {};
    return file.substr(section->Header, section->End - section->Header);
}
