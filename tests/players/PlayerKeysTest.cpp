// The player editor's keys as a table: the key, where the editor stood, and
// where it stands and what it does after.
#include "players/PlayerKeys.h"

#include <gtest/gtest.h>

namespace {

// The second member tells an extended key from a plain one, and the number alone does not. Code
// 0x3B is F1 as an extended code but a semicolon as a character, so each row has to pick the right
// helper.
constexpr PcKey Char(uint8_t code) { return {code, false}; }
constexpr PcKey Scan(uint8_t code) { return {code, true}; }

TEST(PlayerKeys, EachKeyMovesOrAsks) {
    using C = PlayerCommand;
    // Each PlayerBrowse lists the field, the slot and the number of the last slot. With {5, 3, 3}
    // the slot is already the last, so plus wraps to 0. From {5, 0, 3} minus wraps to 3. Keys that
    // only ask for something have equal before and after states, which proves that they leave the
    // position alone.
    const struct {
        const char* name;
        PcKey key;
        PlayerBrowse before;
        PlayerBrowse after;
        PlayerCommand command;
    } cases[] = {
        {"+ steps", Char('+'), {5, 1, 3}, {5, 2, 3}, C::None},
        {"+ on the last is slot 0", Char('+'), {5, 3, 3}, {5, 0, 3}, C::None},
        {"- on slot 0 is the last", Char('-'), {5, 0, 3}, {5, 3, 3}, C::None},
        {"- steps", Char('-'), {5, 2, 3}, {5, 1, 3}, C::None},
        {"Down", Scan(0x50), {5, 0, 3}, {6, 0, 3}, C::None},
        {"Right on 1 is 21", Scan(0x4D), {1, 0, 3}, {21, 0, 3}, C::None},
        {"Left on 2 is 21", Scan(0x4B), {2, 0, 3}, {21, 0, 3}, C::None},
        {"Up on 1 stays", Scan(0x48), {1, 0, 3}, {1, 0, 3}, C::None},
        {"Enter edits", Char(13), {7, 1, 3}, {7, 1, 3}, C::Edit},
        {"Esc leaves", Char(27), {7, 1, 3}, {7, 1, 3}, C::Leave},
        {"Del asks", Scan(0x53), {7, 1, 3}, {7, 1, 3}, C::Delete},
        {"* is New Day", Char('*'), {7, 1, 3}, {7, 1, 3}, C::NewDay},
        {"8 is New Day", Char('8'), {7, 1, 3}, {7, 1, 3}, C::NewDay},
        {"a letter does nothing", Char('x'), {7, 1, 3}, {7, 1, 3}, C::None},
        {"Home does nothing", Scan(0x47), {7, 1, 3}, {7, 1, 3}, C::None},
        {"F1 shows every key", Scan(0x3B), {7, 1, 3}, {7, 1, 3}, C::Help},
        {"F2 asks for a number", Scan(0x3C), {7, 1, 3}, {7, 1, 3}, C::Jump},
        {"F3 asks for a name", Scan(0x3D), {7, 1, 3}, {7, 1, 3}, C::Find},
        {"F4 lists the players", Scan(0x3E), {7, 1, 3}, {7, 1, 3}, C::List},
        {"F5 shows the mail", Scan(0x3F), {7, 1, 3}, {7, 1, 3}, C::Mail},
        {"F6 does nothing", Scan(0x40), {7, 1, 3}, {7, 1, 3}, C::None},
    };
    for (const auto& c : cases) {
        // The key handler changes its argument, so it works on a copy and the table row stays as
        // written.
        PlayerBrowse browse = c.before;
        // This call has to come before the two position checks, because they read what it left in
        // the copy.
        EXPECT_EQ(ActOnPlayerKey(browse, c.key), c.command) << c.name;
        EXPECT_EQ(browse.field, c.after.field) << c.name;
        EXPECT_EQ(browse.slot, c.after.slot) << c.name;
    }
}

}  // namespace
