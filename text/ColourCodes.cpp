/*
 * Translates between back-quote selectors and colours 0 to 15 through one table: a selector is
 * found by scanning it, a colour by its row.
 */
#include "text/ColourCodes.h"

namespace {

struct Selector {
    char selector;
    int colour;
};

// Foregrounds 1 to 15 in order, then black and the second spelling of 2.
constexpr Selector kSelectors[] = {
    {'1', 1},  {'2', 2},  {'3', 3},  {'4', 4},  {'5', 5},  {'6', 6},  {'7', 7}, {'8', 8}, {'9', 9},
    {'0', 10}, {'!', 11}, {'@', 12}, {'#', 13}, {'$', 14}, {'%', 15}, {'^', 0}, {'.', 2},
};

constexpr bool ForegroundsInOrder() {
    for (int i = 0; i < 15; ++i)
        if (kSelectors[i].colour != i + 1) return false;
    return true;
}
// Stops the build if one of the first 15 rows is moved, since ColourCodeSelector finds colour n at
// row n - 1.
static_assert(ForegroundsInOrder());

}  // namespace

int CodeColour(char selector) {
    for (const Selector& s : kSelectors) {
        if (s.selector == selector) return s.colour;
    }
    return -1;
}

int PageCodeColour(char selector) { return selector == '^' ? -1 : CodeColour(selector); }

char ColourCodeSelector(int foreground) {
    return foreground >= 1 && foreground <= 15 ? kSelectors[foreground - 1].selector : '\0';
}

std::string WithoutColourCodes(std::string_view text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // The pair goes even when its second character is no selector; a back-quote at the very
        // end goes alone.
        if (text[i] == '`')
            ++i;
        else
            shown += text[i];
    }
    return shown;
}
