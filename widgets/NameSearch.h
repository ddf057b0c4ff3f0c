#pragma once
// Finding a record by its name, the way a sysop types it: letter case (of
// code page 437's letters) and colour codes do not count.
#include <string>
#include <string_view>
#include <vector>

// The name as it reads: every colour code dropped.
std::string PlainName(std::string_view name);
// wanted is not empty and stands somewhere in name.
bool NameContains(std::string_view name, std::string_view wanted);
// The index of the first name that begins with start, not empty; -1 when
// none does.
int FirstNameStartingWith(const std::vector<std::string>& names, std::string_view start);
// The index of the first name after from that contains wanted, going on
// from the first name after the last and ending with from itself; -1 when
// no name does.
int NextNameWith(const std::vector<std::string>& names, int from, std::string_view wanted);
