/*
 * Pins the byte layout of PlayerRecord and the way its text and its deletion mark are written and
 * read. Offsets and widths are compared with a table of literal numbers; the other tests start
 * from a patterned record and look at the bytes next to a write, which must keep their old values.
 */
#include "formats/players/PlayerRecord.h"

#include <gtest/gtest.h>

#include "tests/support/PatternRecords.h"
#include "tests/support/RecordLayout.h"

namespace {

namespace F = PlayerFields;

TEST(PlayerRecord, EveryFieldAtItsOffsetInItsWidth) {
    // Records lie end to end in the file, so another size would shift every record after the
    // first.
    static_assert(PlayerRecord::kSize == 236);
    // A text field's width includes its length byte: Handle is 1 + 20 bytes from 0, which puts
    // Real Name at 21. The listed fields do not all touch, as Hit Points ends at 73 and HP Max
    // starts at 78, so an offset cannot be had by adding up widths.
    const LayoutRow rows[] = {
        {"Handle", F::Handle, 0, 21},
        {"Real Name", F::RealName, 21, 51},
        {"Hit Points", F::HitPoints, 72, 2},
        {"HP Max", F::HpMax, 78, 2},
        {"Weapon Num", F::WeaponNum, 80, 2},
        {"Weapon Name", F::WeaponName, 82, 21},
        {"Seen Master", F::SeenMaster, 103, 2},
        {"Forest Fgts", F::ForestFights, 105, 2},
        {"Human Fgts", F::HumanFights, 107, 2},
        {"Pocket Gold", F::PocketGold, 109, 4},
        {"Bank Gold", F::BankGold, 113, 4},
        {"Defense", F::Defense, 117, 2},
        {"Strength", F::Strength, 119, 2},
        {"Charm", F::Charm, 121, 2},
        {"Seen Dragon", F::SeenDragon, 123, 2},
        {"Seen Violet", F::SeenViolet, 125, 2},
        {"Level", F::Level, 127, 2},
        {"Armour Name", F::ArmourName, 131, 21},
        {"Armour Num", F::ArmourNum, 152, 2},
        {"Player Dead", F::PlayerDead, 154, 1},
        {"Staying Inn", F::StayingInn, 155, 1},
        {"Gems", F::Gems, 156, 2},
        {"Experience", F::Experience, 158, 4},
        {"Gender", F::Gender, 162, 1},
        {"Seen Bard", F::SeenBard, 163, 1},
        {"Lays", F::Lays, 166, 2},
        {"Class", F::Class, 179, 1},
        {"Horse", F::Horse, 180, 2},
        {"# Of Kids", F::Kids, 210, 2},
        {"Won Game", F::WonGame, 212, 2},
        {"DN Skill", F::DnSkill, 214, 1},
        {"Magic Skill", F::MagicSkill, 215, 1},
        {"Theif Skill", F::ThiefSkill, 216, 1},
        {"DN Left", F::DnLeft, 217, 1},
        {"Magic Left", F::MagicLeft, 218, 1},
        {"Theif Left", F::ThiefLeft, 219, 1},
        {"Married To", F::MarriedTo, 221, 2},
        {"Play Kills", F::PlayKills, 227, 2},
        {"Flirted", F::Flirted, 232, 1},
    };
    for (const LayoutRow& row : rows) ExpectLayout<PlayerRecord>(row);
}

TEST(PlayerRecord, SetTextWritesLengthAndCharactersOnly) {
    PlayerRecord before = PatternPlayer("Bob");
    PlayerRecord record = before;
    record.SetText(F::WeaponName, "Axe");
    EXPECT_EQ(record.Text(F::WeaponName), "Axe");
    EXPECT_EQ(record.bytes[82], 3);
    // The length and the three letters take bytes 82 to 85, so 86 to 102 must still hold the old
    // pattern.
    for (int i = 82 + 4; i < 82 + 21; ++i) EXPECT_EQ(record.bytes[i], before.bytes[i]) << "byte " << i;

    // Thirty characters are cut to the twenty that fit, filling bytes 1 to 20.
    record.SetText(F::Handle, std::string(30, 'h'));
    EXPECT_EQ(record.Text(F::Handle), std::string(20, 'h'));
    EXPECT_EQ(record.bytes[21], before.bytes[21]) << "the Real Name's length byte is next door";
}

TEST(PlayerRecord, LengthByteAboveTheMaximumReadsAsTheMaximum) {
    PlayerRecord record = PatternPlayer("Bob");
    // Taken at its word, a length of 200 would read on through the Real Name and beyond.
    record.bytes[F::Handle.offset] = 200;
    EXPECT_EQ(record.Text(F::Handle).size(), 20u);
}

TEST(PlayerRecord, OnlyTheExactMarkerIsDeleted) {
    // Both length and letter count: a trailing space makes the length 2, and a small x is an
    // ordinary name.
    const struct {
        std::string handle;
        bool deleted;
    } cases[] = {{"X", true}, {"x", false}, {"X ", false}, {"`2X", false}, {"", false}, {"XX", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PatternPlayer(c.handle).IsDeleted(), c.deleted) << '"' << c.handle << '"';
    }
    PlayerRecord record = PatternPlayer("Ann");
    PlayerRecord before = record;
    record.MarkDeleted();
    EXPECT_TRUE(record.IsDeleted());
    // Marking writes a length of 1 and the X into bytes 0 and 1, so the rest of the old handle
    // stays behind in the bytes after them.
    for (int i = 2; i < PlayerRecord::kSize; ++i) EXPECT_EQ(record.bytes[i], before.bytes[i]) << "byte " << i;
}

}  // namespace
