// The record lists' sort rules and keys, as tables.
#include "widgets/RecordTable.h"

#include <gtest/gtest.h>

namespace {

// Experience alone has its fourth value true, and it alone starts largest first when its letter is
// pressed.
const std::vector<TableColumn> kColumns = {
    {"Pos", 3, true, false},
    {"Handle", 20, false, false, true},
    {"Experience", 10, true, true},
};

// A number cell carries its text and its value, so sorting need not go by digits; the handle has
// text alone.
TableRow Row(int pos, const char* handle, int64_t experience) {
    return {{std::to_string(pos), pos}, {handle}, {std::to_string(experience), experience}};
}

// Holds ties on purpose: 500 twice, 9000 twice, and bob twice once case and colour codes are
// ignored.
const std::vector<TableRow> kRows = {
    Row(1, "Raven", 500), Row(2, "`4bob", 9000), Row(3, "Ann", 500), Row(4, "BOB", -20), Row(5, "`%Carl", 9000),
};

// The orders are indexes into kRows from 0, not the positions from 1. Largest first gives 1, 4, 0,
// 2, 3; simply reversing the ascending order would give 4, 1, 2, 0, 3 and turn the ties round.
TEST(RecordTable, SortRules) {
    const struct {
        const char* name;
        int column;
        bool descending;
        std::vector<int> order;
    } cases[] = {
        {"numbers, smallest first; ties keep their order", 2, false, {3, 0, 2, 1, 4}},
        {"numbers, largest first; ties still keep their order", 2, true, {1, 4, 0, 2, 3}},
        {"texts A to Z, case and codes ignored", 1, false, {2, 1, 3, 4, 0}},
        {"texts Z to A", 1, true, {0, 4, 1, 3, 2}},
        {"positions", 0, false, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SortedRows(kRows, c.column, kColumns[static_cast<size_t>(c.column)].numeric, c.descending), c.order)
            << c.name;
}

// 0x80 and 0x90 are C with a cedilla and E with an acute accent in code page 437. By byte value
// both would come after Z.
TEST(RecordTable, AccentedHandlesSortBesideTheirBaseLetterNotAfterZ) {
    const std::vector<TableRow> rows = {
        Row(1, "Zed", 0),
        Row(2, "`4\x90lan", 0),
        Row(3,
            "\x80"
            "elik",
            0),
        Row(4, "Bob", 0),
        Row(5, "Dave", 0),
    };
    EXPECT_EQ(SortedRows(rows, 1, false, false), (std::vector<int>{3, 2, 4, 1, 0}));
}

TEST(RecordTable, AHeadingsLetterSortsAndAgainTurnsTheOrderRound) {
    TableView view(5, 3);
    // Moves off the top first, so that the first sort has a selection to reset.
    view.list.Select(4);
    const struct {
        uint8_t key;
        std::vector<int> order;
        int column;
    } steps[] = {
        {'e', {1, 4, 0, 2, 3}, 2},  // experience goes largest first
        {'E', {3, 0, 2, 1, 4}, 2},  // again: the other way round
        {'h', {2, 1, 3, 4, 0}, 1},  // another column starts its own way
        {'p', {0, 1, 2, 3, 4}, 0}, {'p', {4, 3, 2, 1, 0}, 0},
    };
    // The steps share one view, and each starts from the order the last one left.
    for (const auto& s : steps) {
        EXPECT_EQ(ActOnTableKey(view, kColumns, kRows, {s.key, false}), TableCommand::None);
        EXPECT_EQ(view.order, s.order) << s.key;
        EXPECT_EQ(view.sortColumn, s.column) << s.key;
        EXPECT_EQ(view.list.selection, 1) << "a sort shows the top";
    }
    // No heading begins with z, so the order stays.
    EXPECT_EQ(ActOnTableKey(view, kColumns, kRows, {'z', false}), TableCommand::None);
    EXPECT_EQ(view.order, (std::vector<int>{4, 3, 2, 1, 0}));
    // Down moves the selection to the second entry, and SelectedRow turns that place into the
    // row's index, order[1] = 3.
    EXPECT_EQ(ActOnTableKey(view, kColumns, kRows, {0x50, true}), TableCommand::None);
    EXPECT_EQ(SelectedRow(view), 3);
    EXPECT_EQ(ActOnTableKey(view, kColumns, kRows, {13, false}), TableCommand::Choose);
    EXPECT_EQ(ActOnTableKey(view, kColumns, kRows, {27, false}), TableCommand::Back);
}

}  // namespace
