// The composer's keys as a table: the key, the line the cursor was on, and
// the line and the command after.
#include "mailer/ComposerKeys.h"

#include <gtest/gtest.h>

namespace {

// The flag decides what a code means: 0x30 is Alt-B as a scan code but the digit 0 as a character.
constexpr PcKey Char(uint8_t code) { return {code, false}; }
constexpr PcKey Scan(uint8_t code) { return {code, true}; }

TEST(ComposerKeys, EachKeyMovesOrAsks) {
    using K = ComposerCommand::Kind;
    // A gift of 0 means that the row expects none, and the pointer is then not looked at.
    const struct {
        const char* name;
        PcKey key;
        int line, lineAfter;
        ComposerCommand::Kind kind;
        char gift;
    } cases[] = {
        {"Down", Scan(0x50), 3, 4, K::None, 0},
        {"Down on 15 stays", Scan(0x50), 15, 15, K::None, 0},
        {"Up on 1 stays", Scan(0x48), 1, 1, K::None, 0},
        {"Up", Scan(0x48), 2, 1, K::None, 0},
        {"F1", Scan(0x3B), 4, 4, K::Help, 0},
        {"Ins", Scan(0x52), 4, 4, K::Recipient, 0},
        {"Enter", Char(13), 4, 4, K::Edit, 0},
        {"Esc", Char(27), 4, 4, K::Leave, 0},
        {"Ctrl-Z", Char(26), 4, 4, K::Save, 0},
        {"Alt-B", Scan(0x30), 4, 4, K::Gift, 'b'},
        {"Alt-D", Scan(0x20), 4, 4, K::Gift, 'D'},
        {"Alt-K", Scan(0x25), 4, 4, K::Gift, 'K'},
        {"a letter", Char('a'), 4, 4, K::None, 0},
    };
    for (const auto& c : cases) {
        int line = c.line;
        // The line is passed by reference and moved in place within 1 to 15, while whatever the
        // composer must do itself comes back as the command.
        const ComposerCommand command = ActOnComposerKey(line, c.key);
        EXPECT_EQ(command.kind, c.kind) << c.name;
        EXPECT_EQ(line, c.lineAfter) << c.name;
        if (c.gift != 0) {
            // This has to stop the test, since the next check dereferences the pointer.
            ASSERT_NE(command.gift, nullptr) << c.name;
            EXPECT_EQ(command.gift->selector, c.gift) << c.name;
        }
    }
}

}  // namespace
