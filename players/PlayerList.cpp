/*
 * Turns a loaded player table into the rows of a list, one for each slot, next to the fixed
 * columns those rows fill. Every row lists its cells in the order of the columns and with the same
 * number widths, so a change to one side needs the same change to the other.
 */
#include "players/PlayerList.h"

#include "text/NumberText.h"
#include "widgets/NameSearch.h"
#include "widgets/TableScreen.h"

namespace {

namespace F = PlayerFields;

// Widths that fill the 77 cells inside the frame, a blank between columns.
const std::vector<TableColumn> kColumns = {
    {"Pos", 3, true, false},        {"Handle", 20, false, false, true}, {"Lv", 3, true, true},
    {"Experience", 10, true, true}, {"Gold", 10, true, true},           {"Bank", 10, true, true},
    {"Alive", 5, true, true},       {"Married", 9, false, false},
};

TableCell Number(int32_t value, int width) { return {NumberInCells(value, width), value}; }

// MarriedTo holds a position, not a slot, so it is looked up in the table first. A negative one
// shows "-", and one that no slot has shows its number: 57 becomes "#57".
std::string Spouse(const PlayerTable& table, int32_t spouse) {
    if (spouse < 0) return "-";
    const int slot = table.SlotAtPosition(spouse);
    if (slot < 0) return "#" + NumberText(spouse);
    return PlainName(table.slots[static_cast<size_t>(slot)].Text(F::Handle));
}

}  // namespace

const std::vector<TableColumn>& PlayerListColumns() { return kColumns; }

std::vector<TableRow> PlayerListRows(const PlayerTable& table) {
    std::vector<TableRow> rows;
    // No slot is skipped, even one marked deleted, or a row's index would stop matching its slot.
    for (size_t slot = 0; slot < table.slots.size(); ++slot) {
        const PlayerRecord& r = table.slots[slot];
        // Dead as the editor's Player Dead shows it: the low byte holds 5.
        const bool alive = r.Number({F::PlayerDead.offset, 1}) != 5;
        rows.push_back({
            Number(static_cast<int32_t>(slot) + 1, 3),
            {r.Text(F::Handle)},
            Number(r.Number(F::Level), 3),
            Number(r.Number(F::Experience), 10),
            Number(r.Number(F::PocketGold), 10),
            Number(r.Number(F::BankGold), 10),
            {alive ? "Alive" : "Dead", alive ? 1 : 0},
            {Spouse(table, r.Number(F::MarriedTo))},
        });
    }
    return rows;
}
