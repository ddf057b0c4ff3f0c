/*
 * Feeds single keys to the menu bar's key handler and checks the cursor it leaves and whether it
 * reports a choice. No console is started, since the handler needs just a cursor, a key and the
 * number of items in each menu. The cases cover wrapping at both ends and pairs of keys that share
 * a code but differ in the extended flag.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "setup/MenuBar.h"

namespace {

// Both helpers can carry the same number, and the flag alone decides its meaning. Alt-X has the
// extended code 45, which is also the character code of minus, so a handler that ignored the flag
// would leave the program on a minus.
PcKey Char(uint8_t code) { return {code, false}; }
PcKey Ext(uint8_t code) { return {code, true}; }

struct MenuKeyCase {
    std::string name;
    // Menus and items count from 1, while the array of item counts starts at index 0. Menu 2
    // therefore has kItemCounts[1], or 3 items, and Up from {2, 1} gives {2, 3}.
    MenuBarCursor start;
    PcKey key;
    MenuBarCursor expected;
    // True when the key ends the choosing. Esc and Alt-X also do so, after moving the cursor to
    // {1, 2}, wherever it stood before.
    bool chosen;
};

// Three menus of 2, 3 and 1 items, so wrapping to "the last item" shows
// which menu's count was used.
constexpr std::array<int, 3> kItemCounts = {2, 3, 1};

TEST(MenuBarKeys, MoveChooseAndExit) {
    const MenuKeyCase cases[] = {
        {"Enter chooses the highlight", {2, 3}, Char(kKeyEnter), {2, 3}, true},
        {"Esc means File / Exit", {2, 3}, Char(kKeyEsc), {1, 2}, true},
        {"Alt-X means File / Exit", {3, 1}, Ext(kScanAltX), {1, 2}, true},
        {"minus is not Alt-X", {2, 1}, Char(kScanAltX), {2, 1}, false},
        {"Alt-] is not Esc", {2, 1}, Ext(kKeyEsc), {2, 1}, false},
        {"Alt-Enter is not Enter", {2, 1}, Ext(28), {2, 1}, false},
        {"Up moves up", {2, 3}, Ext(kScanUp), {2, 2}, false},
        {"Up on item 1 wraps to this menu's last", {2, 1}, Ext(kScanUp), {2, 3}, false},
        {"Down moves down", {2, 1}, Ext(kScanDown), {2, 2}, false},
        {"Down on the last item wraps to 1", {2, 3}, Ext(kScanDown), {2, 1}, false},
        {"Down in a one-item menu stays", {3, 1}, Ext(kScanDown), {3, 1}, false},
        {"Right opens the next menu on item 1", {1, 2}, Ext(kScanRight), {2, 1}, false},
        {"Right on the last menu opens the first", {3, 1}, Ext(kScanRight), {1, 1}, false},
        {"Left opens the previous menu on item 1", {2, 3}, Ext(kScanLeft), {1, 1}, false},
        {"Left on the first menu opens the last", {1, 2}, Ext(kScanLeft), {3, 1}, false},
        {"H is not Up", {2, 2}, Char('H'), {2, 2}, false},
        {"hot letter of Settings does nothing", {1, 1}, Char('S'), {1, 1}, false},
        {"hot letter of Exit does nothing", {1, 1}, Char('E'), {1, 1}, false},
        {"F1 does nothing", {1, 1}, Ext(kScanF1), {1, 1}, false},
    };
    for (const auto& c : cases) {
        // The handler moves the cursor in place, so each case starts from its own copy.
        MenuBarCursor cursor = c.start;
        const bool chosen = ApplyMenuBarKey(cursor, c.key, kItemCounts);
        EXPECT_EQ(chosen, c.chosen) << c.name;
        EXPECT_EQ(cursor.menu, c.expected.menu) << c.name;
        EXPECT_EQ(cursor.item, c.expected.item) << c.name;
    }
}

}  // namespace
