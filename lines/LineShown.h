#pragma once
// A line as the game shows it: the two names it puts in for `e and `g, and
// a line break for `n; the colour codes are left for the page writer.
#include <string>
#include <string_view>
#include <vector>

// Made-up names that show where the game puts the two names.
inline constexpr std::string_view kFirstSampleName = "Mirabel";    // `e
inline constexpr std::string_view kSecondSampleName = "Grimwald";  // `g

// The rows the line breaks into; each row after a break starts with the
// code of the colour in force there.
std::vector<std::string> ShownRows(std::string_view line);
// The rows joined into one, each break shown as a dark-grey mark.
std::string ShownInOneRow(std::string_view line);
