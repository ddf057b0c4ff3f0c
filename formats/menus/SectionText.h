#pragma once
// The drawer rebuilds the whole file around the section it saves, so only
// a change to that section on disk is a change the sysop must hear about.
#include <string_view>

// The bytes of the section a save replaces (its header and body), empty
// when the file has no such section.
std::string_view SectionText(std::string_view file, std::string_view name, int occurrence);
