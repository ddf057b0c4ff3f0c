/*
 * Finds names by what the sysop typed. Names pass through PlainName, which drops colour codes, and
 * then Cp437Folded; the typed text is only folded. An empty search text matches nothing.
 */
#include "widgets/NameSearch.h"

#include "console/ColourText.h"
#include "text/Cp437Letters.h"

namespace {

// Letter case does not count: both sides go to small letters.
std::string FoldedPlain(std::string_view name) { return Cp437Folded(PlainName(name)); }

}  // namespace

std::string PlainName(std::string_view name) {
    std::string plain;
    for (size_t i = 0; i < name.size(); ++i) {
        // The backtick goes only together with a valid code after it; a lone or final one stays as
        // text.
        if (name[i] == '`' && i + 1 < name.size() && CodeColour(name[i + 1]) >= 0)
            ++i;
        else
            plain += name[i];
    }
    return plain;
}

bool NameContains(std::string_view name, std::string_view wanted) {
    return !wanted.empty() && FoldedPlain(name).find(Cp437Folded(wanted)) != std::string::npos;
}

int FirstNameStartingWith(const std::vector<std::string>& names, std::string_view start) {
    if (start.empty()) return -1;
    const std::string wanted = Cp437Folded(start);
    for (size_t i = 0; i < names.size(); ++i)
        if (FoldedPlain(names[i]).starts_with(wanted)) return static_cast<int>(i);
    return -1;
}

int NextNameWith(const std::vector<std::string>& names, int from, std::string_view wanted) {
    const int count = static_cast<int>(names.size());
    // Steps wrap by the remainder: with 5 names and from 3, the order is 4, 0, 1, 2, 3. An empty
    // list skips the loop, so count is never a zero divisor.
    for (int step = 1; step <= count; ++step) {
        const int at = (from + step) % count;
        if (NameContains(names[static_cast<size_t>(at)], wanted)) return at;
    }
    return -1;
}
