// The record editor's keys as tables, one per layout: the key, where the
// editor stood, and where it stands and what it does after.
#include "records/RecordKeys.h"

#include <gtest/gtest.h>

#include "records/EnemyLayout.h"
#include "records/PlayerLayout.h"
#include "records/PlayerOnly.h"

namespace {

using C = RecordCommand;

// One key press and its outcome. The browse states read as field, record and number of records,
// with fields counted from 1 and records from 0. A row without an action of the layout's own
// leaves the last member out, and it is then null.
struct KeyCase {
    const char* name;
    PcKey key;
    RecordBrowse before;
    RecordBrowse after;
    RecordCommand command;
    OwnAction own = nullptr;
};

// Runs each press and checks the command, the action and the position together. The record count
// in the after state is not compared; it is there to complete the braces.
void ExpectKeys(const RecordLayout& layout, std::span<const KeyCase> cases) {
    for (const KeyCase& c : cases) {
        // ActOnRecordKey moves the browse state in place, so it works on a copy of the constant
        // case.
        RecordBrowse browse = c.before;
        // The result may be null, which is read as no command and no action. A row expecting None
        // therefore passes either for a null result or for a key whose command is None, and the
        // position tells whether anything moved.
        const RecordKey* pressed = ActOnRecordKey(browse, layout, c.key);
        EXPECT_EQ(pressed ? pressed->command : C::None, c.command) << c.name;
        EXPECT_EQ(pressed ? pressed->own : nullptr, c.own) << c.name;
        EXPECT_EQ(browse.field, c.after.field) << c.name;
        EXPECT_EQ(browse.record, c.after.record) << c.name;
    }
}

// Plus and minus go round the records: with 4 of them, 3 steps to 0 and 0 back to 3. Arrows change
// the field alone, and keys that ask for something leave the position as it was and only report a
// command. For C::Own the function pointer says which action is meant, so Del and New Day share a
// command but differ there.
TEST(RecordKeys, PlayerKeysMoveOrAsk) {
    const KeyCase cases[] = {
        {"+ steps", CharKey('+'), {5, 1, 4}, {5, 2, 4}, C::None},
        {"+ on the last is slot 0", CharKey('+'), {5, 3, 4}, {5, 0, 4}, C::None},
        {"- on slot 0 is the last", CharKey('-'), {5, 0, 4}, {5, 3, 4}, C::None},
        {"- steps", CharKey('-'), {5, 2, 4}, {5, 1, 4}, C::None},
        {"Down", ScanKey(0x50), {5, 0, 4}, {6, 0, 4}, C::None},
        {"Right on 1 is 21", ScanKey(0x4D), {1, 0, 4}, {21, 0, 4}, C::None},
        {"Left on 2 is 21", ScanKey(0x4B), {2, 0, 4}, {21, 0, 4}, C::None},
        {"Up on 1 stays", ScanKey(0x48), {1, 0, 4}, {1, 0, 4}, C::None},
        {"Enter edits", CharKey(13), {7, 1, 4}, {7, 1, 4}, C::Edit},
        {"Esc leaves", CharKey(27), {7, 1, 4}, {7, 1, 4}, C::Leave},
        {"Del asks", ScanKey(0x53), {7, 1, 4}, {7, 1, 4}, C::Own, AskToDelete},
        {"* is New Day", CharKey('*'), {7, 1, 4}, {7, 1, 4}, C::Own, NewDayFor},
        {"8 is New Day", CharKey('8'), {7, 1, 4}, {7, 1, 4}, C::Own, NewDayFor},
        {"a letter does nothing", CharKey('x'), {7, 1, 4}, {7, 1, 4}, C::None},
        {"Home does nothing", ScanKey(0x47), {7, 1, 4}, {7, 1, 4}, C::None},
        {"F1 shows every key", ScanKey(0x3B), {7, 1, 4}, {7, 1, 4}, C::Help},
        {"F2 asks for a number", ScanKey(0x3C), {7, 1, 4}, {7, 1, 4}, C::Jump},
        {"F3 asks for a name", ScanKey(0x3D), {7, 1, 4}, {7, 1, 4}, C::Find},
        {"F4 lists the players", ScanKey(0x3E), {7, 1, 4}, {7, 1, 4}, C::List},
        {"F5 shows the mail", ScanKey(0x3F), {7, 1, 4}, {7, 1, 4}, C::Own, ShowMailOf},
        {"F6 does nothing", ScanKey(0x40), {7, 1, 4}, {7, 1, 4}, C::None},
    };
    ExpectKeys(kPlayerLayout, cases);
}

// Up and Down follow the field numbers and stop at 1 and 39, so Down on 20 crosses to 21. Left and
// Right follow the rows across both columns: 1, 21, 2, 22 and so on to 19, 39, 20. Right adds 20
// on the left side and takes off 19 on the right, as in 39 - 19 = 20; field 20 has no neighbour on
// its row and stays.
TEST(RecordKeys, PlayerArrowsMoveWithinAndBetweenTheColumns) {
    const struct {
        int from;
        uint8_t scan;
        int to;
    } cases[] = {
        {1, 0x48, 1},   {2, 0x48, 1},  {39, 0x50, 39}, {38, 0x50, 39}, {20, 0x50, 21},
        {20, 0x4D, 20}, {1, 0x4D, 21}, {19, 0x4D, 39}, {21, 0x4D, 2},  {39, 0x4D, 20},
        {1, 0x4B, 1},   {2, 0x4B, 21}, {20, 0x4B, 39}, {21, 0x4B, 1},  {5, 0x47, 5},
    };
    for (const auto& c : cases) {
        // A single record in slot 0 is enough, since these presses are judged by the field alone.
        RecordBrowse browse{c.from, 0, 1};
        ActOnRecordKey(browse, kPlayerLayout, ScanKey(c.scan));
        // The cast makes the scan code print as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(browse.field, c.to) << "from " << c.from << " scan " << int(c.scan);
    }
}

// Here Up and Down go round the seven fields, and Left and Right go round the records, from 130 on
// to 0 and from 0 back to 130. The player layout's plus, star, Del and F5 are pressed too, to show
// that its keys do not carry over to this layout.
TEST(RecordKeys, MonsterKeysMoveRoundOrAsk) {
    const KeyCase cases[] = {
        {"Up on Name is Death", ScanKey(0x48), {1, 0, 131}, {7, 0, 131}, C::None},
        {"Down on Death is Name", ScanKey(0x50), {7, 0, 131}, {1, 0, 131}, C::None},
        {"Down steps", ScanKey(0x50), {2, 0, 131}, {3, 0, 131}, C::None},
        {"Left on the first is the last", ScanKey(0x4B), {3, 0, 131}, {3, 130, 131}, C::None},
        {"Right on the last is the first", ScanKey(0x4D), {3, 130, 131}, {3, 0, 131}, C::None},
        {"Right steps", ScanKey(0x4D), {3, 5, 131}, {3, 6, 131}, C::None},
        {"Enter edits", CharKey(13), {4, 5, 131}, {4, 5, 131}, C::Edit},
        {"Esc leaves", CharKey(27), {4, 5, 131}, {4, 5, 131}, C::Leave},
        {"F1 shows every key", ScanKey(0x3B), {4, 5, 131}, {4, 5, 131}, C::Help},
        {"F2 asks for a number", ScanKey(0x3C), {4, 5, 131}, {4, 5, 131}, C::Jump},
        {"F3 asks for a name", ScanKey(0x3D), {4, 5, 131}, {4, 5, 131}, C::Find},
        {"F4 lists the monsters", ScanKey(0x3E), {4, 5, 131}, {4, 5, 131}, C::List},
        {"F5 does nothing", ScanKey(0x3F), {4, 5, 131}, {4, 5, 131}, C::None},
        {"Del does nothing", ScanKey(0x53), {4, 5, 131}, {4, 5, 131}, C::None},
        {"+ does nothing", CharKey('+'), {4, 5, 131}, {4, 5, 131}, C::None},
        {"* does nothing", CharKey('*'), {4, 5, 131}, {4, 5, 131}, C::None},
    };
    ExpectKeys(kEnemyLayout, cases);
}

}  // namespace
