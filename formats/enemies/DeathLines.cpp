#include "formats/enemies/DeathLines.h"

#include "formats/enemies/EnemyRecord.h"

DeathLines SplitDeath(std::string_view death) {
    DeathLines lines;
    lines.first = death.substr(0, kDeathLineRoom);
    if (death.size() > static_cast<size_t>(kDeathLineRoom)) lines.second = death.substr(kDeathLineRoom);
    // The cut falls inside a word: the word goes down to line 2 whole.
    if (!lines.second.empty() && lines.first.back() != ' ' && lines.second.front() != ' ') {
        const size_t blank = lines.first.rfind(' ');
        const size_t keep = blank == std::string::npos ? 0 : blank + 1;
        lines.second.insert(0, lines.first, keep);
        lines.first.resize(keep);
    }
    if (!lines.second.empty() && lines.second.front() == ' ') lines.second.erase(0, 1);
    if (!lines.first.empty() && lines.first.back() == ' ') lines.first.pop_back();
    return lines;
}

std::string JoinDeath(const DeathLines& lines) {
    // An empty line gets no blank: it would end up at the text's start or end.
    std::string death =
        lines.first.empty() || lines.second.empty() ? lines.first + lines.second : lines.first + ' ' + lines.second;
    if (death.size() > static_cast<size_t>(EnemyFields::Death.maxLength))
        death.resize(static_cast<size_t>(EnemyFields::Death.maxLength));
    return death;
}
