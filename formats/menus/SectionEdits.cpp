/*
 * Checks section names and cuts the file's bytes at the offsets its index recorded. The edits
 * return a new string and check nothing themselves, so the name check comes first and the section
 * must be indexed from the very bytes passed in.
 */
#include "formats/menus/SectionEdits.h"

#include <algorithm>
#include <string>

std::optional<std::string> WhyNotANewName(std::string_view file, std::string_view name, size_t maxLength) {
    if (name.empty()) return "is empty";
    if (name.size() > maxLength) return "has more than " + std::to_string(maxLength) + " characters";
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    if (std::ranges::any_of(name, [](char ch) { return static_cast<uint8_t>(ch) <= ' ' || ch == 0x7F; }))
        return "holds a blank or a control character";
    // "@#X" would head the section "@#@#X", which no reader finds.
    if (name.find("@#") != std::string_view::npos) return "holds @#, which begins a section's header line";
    const MenuFileIndex index = IndexMenuFile(file);
    if (FindSection(index, name) != nullptr) return "is taken by a section of the file";
    return std::nullopt;
}

std::optional<std::string> WhyNotARename(std::string_view file, const MenuSection& section, std::string_view name,
                                         size_t maxLength) {
    const MenuFileIndex index = IndexMenuFile(file);
    const MenuSection* holder = FindSection(index, name);
    // Sections are told apart by header offset, so a section may keep its name or change only its
    // case.
    if (holder != nullptr && holder->Header == section.Header) return std::nullopt;
    return WhyNotANewName(file, name, maxLength);
}

// With the header at 10 and the name MAIN, bytes 12 to 15 are replaced; the rest of the header
// line stays.
std::string RenamedSection(std::string_view file, const MenuSection& section, std::string_view newName) {
    const size_t nameStart = section.Header + kHeaderMark.size();
    const size_t nameEnd = nameStart + section.Name.size();
    return std::string(file.substr(0, nameStart)) + std::string(newName) + std::string(file.substr(nameEnd));
}

std::string WithoutSection(std::string_view file, const MenuSection& section) {
    return std::string(file.substr(0, section.Header)) + std::string(file.substr(section.End));
}
