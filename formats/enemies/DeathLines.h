#pragma once
// A monster's death text as the editor shows it: two lines of about 50
// characters, broken at a blank where a word would be cut.
#include <string>
#include <string_view>

inline constexpr int kDeathLineRoom = 50;

struct DeathLines {
    std::string first;
    std::string second;  // may be longer than kDeathLineRoom
};

DeathLines SplitDeath(std::string_view death);
// The two lines with one blank between them (none when either is empty),
// cut to the Death field's 100 characters.
std::string JoinDeath(const DeathLines& lines);
