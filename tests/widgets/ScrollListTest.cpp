// A list's selection and window under each moving key, as a table.
#include "widgets/ScrollList.h"

#include <gtest/gtest.h>

namespace {

// Scan codes, passed with true as the second value. With false the same byte is a typed character:
// 0x50 would be P.
constexpr uint8_t kUp = 0x48, kDown = 0x50, kPgUp = 0x49, kPgDn = 0x51, kHome = 0x47, kEnd = 0x4F;

// The window's first entry can be at most 250 - 23 + 1 = 228. A page moves selection and window by
// 23, each held within its own range: from 240 and 220, PgDn gives 250 and 228.
TEST(ScrollList, KeysMoveTheSelectionAndTheWindowFollows) {
    // 250 entries, 23 rows: the mailer's list at 25 rows.
    const struct {
        const char* name;
        int selection, first;
        uint8_t scan;
        int selectionAfter, firstAfter;
    } cases[] = {
        {"Down inside the window", 5, 1, kDown, 6, 1},
        {"Down past the last row scrolls one", 23, 1, kDown, 24, 2},
        {"Down on the last entry stays", 250, 228, kDown, 250, 228},
        {"Up past the first row scrolls one", 10, 10, kUp, 9, 9},
        {"Up on the first entry stays", 1, 1, kUp, 1, 1},
        {"PgDn moves a window, the row kept", 5, 1, kPgDn, 28, 24},
        {"PgDn near the end stops at the last", 240, 220, kPgDn, 250, 228},
        {"PgUp moves a window", 40, 30, kPgUp, 17, 7},
        {"PgUp near the start stops at the first", 10, 2, kPgUp, 1, 1},
        {"Home", 200, 190, kHome, 1, 1},
        {"End", 3, 1, kEnd, 250, 228},
    };
    for (const auto& c : cases) {
        ScrollList list(250, 23);
        // Set directly to start anywhere; the selection must lie within the 23 rows from first.
        list.first = c.first;
        list.selection = c.selection;
        // True says the key belongs to the list, even where nothing moved, as with Down on the
        // last entry.
        EXPECT_TRUE(MoveInList(list, {c.scan, true})) << c.name;
        EXPECT_EQ(list.selection, c.selectionAfter) << c.name;
        EXPECT_EQ(list.first, c.firstAfter) << c.name;
        EXPECT_EQ(list.Last(), c.firstAfter + 22) << c.name;
    }
}

TEST(ScrollList, AShortListNeverScrollsAndOtherKeysAreNotItsOwn) {
    ScrollList list(3, 23);
    for (uint8_t scan : {kPgDn, kEnd, kDown}) MoveInList(list, {scan, true});
    EXPECT_EQ(list.selection, 3);
    EXPECT_EQ(list.first, 1);
    EXPECT_EQ(list.Last(), 3);
    EXPECT_FALSE(MoveInList(list, {'j', false}));
    EXPECT_FALSE(MoveInList(list, {0x3B, true}));
    EXPECT_EQ(list.selection, 3);
    // An empty list: its window stays on the first entry, there being none to show.
    ScrollList empty(0, 23);
    for (uint8_t scan : {kDown, kEnd, kPgDn, kUp}) MoveInList(empty, {scan, true});
    EXPECT_EQ(empty.first, 1);
    // Last is below first here, so a loop from first to Last draws nothing.
    EXPECT_EQ(empty.Last(), 0);
}

// A view has no selection, just a top line from 1 to 100 - 23 + 1 = 78. PgDn from 70 would reach
// 93 and stops at 78.
TEST(ScrollList, AViewScrollsWithinItsLines) {
    const struct {
        int top;
        uint8_t scan;
        int after;
    } cases[] = {
        {1, kDown, 2},  {1, kUp, 1},   {1, kPgDn, 24}, {70, kPgDn, 78},
        {30, kPgUp, 7}, {5, kPgUp, 1}, {40, kHome, 1}, {1, kEnd, 78},
    };
    for (const auto& c : cases) {
        int top = c.top;
        EXPECT_TRUE(ScrollView(top, 100, 23, {c.scan, true}));
        EXPECT_EQ(top, c.after) << c.top << " " << int{c.scan};
    }
    int top = 1;
    // 5 - 23 + 1 is negative, so the lower bound of 1 has to win.
    ScrollView(top, 5, 23, {kEnd, true});
    EXPECT_EQ(top, 1) << "fewer lines than rows";
}

}  // namespace
