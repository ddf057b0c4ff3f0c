// The mailer's list of players under each key: type to jump, the moving keys
// and the commands, as tables.
#include "mailer/PlayerListKeys.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kNames = {"Bob", "`4Raven", "rat king", "Rattle", "Ann", "Ra Ra"};

TEST(PlayerListKeys, TypingJumpsToTheFirstNameSoBegun) {
    const struct {
        const char* typed;  // from a fresh list
        int selection;
        const char* kept;
    } cases[] = {
        {"r", 2, "r"},       {"rat", 3, "rat"}, {"ratt", 4, "ratt"}, {"rat ", 3, "rat "},
        {"ra r", 6, "ra r"}, {"rx", 2, ""},  // nothing goes on with x, nor starts with it: the jump stays
        {"ra", 2, "ra"},                     //
        {"rb", 1, "b"},                      // b goes on with no name: it starts again
        {" a", 5, "a"},                      // a blank starts nothing
        {"A", 5, "A"},
    };
    for (const auto& c : cases) {
        ListView view(static_cast<int>(kNames.size()), 4);
        for (const char* p = c.typed; *p != 0; ++p)
            EXPECT_EQ(ActOnListKey(view, kNames, {static_cast<uint8_t>(*p), false}), ListCommand::None);
        EXPECT_EQ(view.list.selection, c.selection) << c.typed;
        EXPECT_EQ(view.typed, c.kept) << c.typed;
    }
}

TEST(PlayerListKeys, OtherKeysMoveOrAskAndEndTheTypedStart) {
    const struct {
        const char* name;
        PcKey key;
        ListCommand command;
        int selection;
    } cases[] = {
        {"Enter", {13, false}, ListCommand::Choose, 3}, {"Esc", {27, false}, ListCommand::Cancel, 3},
        {"F1", {0x3B, true}, ListCommand::Help, 3},     {"F2", {0x3C, true}, ListCommand::Jump, 3},
        {"F3", {0x3D, true}, ListCommand::Find, 3},     {"PgDn", {0x51, true}, ListCommand::None, 6},
        {"PgUp", {0x49, true}, ListCommand::None, 1},   {"Home", {0x47, true}, ListCommand::None, 1},
        {"End", {0x4F, true}, ListCommand::None, 6},    {"Up", {0x48, true}, ListCommand::None, 2},
        {"Down", {0x50, true}, ListCommand::None, 4},   {"Ctrl-A", {1, false}, ListCommand::None, 3},
    };
    for (const auto& c : cases) {
        ListView view(static_cast<int>(kNames.size()), 4);
        ActOnListKey(view, kNames, {'r', false});
        ActOnListKey(view, kNames, {'a', false});
        ActOnListKey(view, kNames, {'t', false});
        ASSERT_EQ(view.list.selection, 3);
        EXPECT_EQ(ActOnListKey(view, kNames, c.key), c.command) << c.name;
        EXPECT_EQ(view.list.selection, c.selection) << c.name;
        EXPECT_EQ(view.typed, "") << c.name;
    }
}

}  // namespace
