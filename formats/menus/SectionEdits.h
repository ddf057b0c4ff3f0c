#pragma once
// New, renamed and deleted sections of a menu file, as the bytes of the
// file that results: every other byte stays as it was.
#include <optional>
#include <string>
#include <string_view>

#include "formats/menus/MenuFileText.h"

// The longest name the chooser and the loader take whole.
inline constexpr size_t kSectionNameMax = kEntryNameMax;

// Why name cannot head a new section of file, in words that follow "The
// name ..."; nothing when it can. A name is 1 to 8 characters without
// blanks or control characters, and no section of the file has it (in any case).
std::optional<std::string> WhyNotANewName(std::string_view file, std::string_view name);
// The file with the section's header naming newName instead.
std::string RenamedSection(std::string_view file, const MenuSection& section, std::string_view newName);
// The file without the section's header and body.
std::string WithoutSection(std::string_view file, const MenuSection& section);
