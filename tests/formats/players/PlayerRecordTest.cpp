#include "formats/players/PlayerRecord.h"

#include <gtest/gtest.h>

#include "PlayerFixtures.h"

namespace {

namespace F = PlayerFields;

struct NumberCase {
    const char* name;
    RecordNumber field;
    int32_t value;
    std::vector<uint8_t> bytes;  // little-endian, the field's width
};

TEST(PlayerRecord, NumbersLandAtTheirOffsetInTheirWidthAndNothingElseMoves) {
    const NumberCase cases[] = {
        {"HitPoints", F::HitPoints, -2, {0xFE, 0xFF}},
        {"HpMax", F::HpMax, 0x1234, {0x34, 0x12}},
        {"PocketGold", F::PocketGold, 0x01020304, {0x04, 0x03, 0x02, 0x01}},
        {"BankGold", F::BankGold, -1500, {0x24, 0xFA, 0xFF, 0xFF}},
        {"Experience", F::Experience, 2147483646, {0xFE, 0xFF, 0xFF, 0x7F}},
        {"Level", F::Level, 12, {0x0C, 0x00}},
        {"ArmourNum", F::ArmourNum, 15, {0x0F, 0x00}},
        {"Gender", F::Gender, 5, {0x05}},
        {"Class", F::Class, -1, {0xFF}},
        {"Horse", F::Horse, 1, {0x01, 0x00}},
        {"ThiefLeft", F::ThiefLeft, 40, {0x28}},
        {"MarriedTo", F::MarriedTo, -1, {0xFF, 0xFF}},
        {"PlayKills", F::PlayKills, 300, {0x2C, 0x01}},
        {"Flirted", F::Flirted, 5, {0x05}},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecord before = PatternPlayer("Bob");
        PlayerRecord record = before;
        record.SetNumber(c.field, c.value);
        EXPECT_EQ(record.Number(c.field), c.value);
        for (int i = 0; i < PlayerRecord::kSize; ++i) {
            int inField = i - c.field.offset;
            uint8_t expected = inField >= 0 && inField < c.field.width ? c.bytes[static_cast<size_t>(inField)]
                                                                       : before.bytes[static_cast<size_t>(i)];
            ASSERT_EQ(record.bytes[static_cast<size_t>(i)], expected) << "byte " << i;
        }
    }
}

TEST(PlayerRecord, SetTextWritesLengthAndCharactersOnly) {
    PlayerRecord before = PatternPlayer("Bob");
    PlayerRecord record = before;
    record.SetText(F::WeaponName, "Axe");
    EXPECT_EQ(record.Text(F::WeaponName), "Axe");
    EXPECT_EQ(record.bytes[82], 3);
    for (int i = 82 + 4; i < 82 + 21; ++i) EXPECT_EQ(record.bytes[i], before.bytes[i]) << "byte " << i;

    record.SetText(F::Handle, std::string(30, 'h'));
    EXPECT_EQ(record.Text(F::Handle), std::string(20, 'h'));
    EXPECT_EQ(record.bytes[21], before.bytes[21]) << "the Real Name's length byte is next door";
}

TEST(PlayerRecord, LengthByteAboveTheMaximumReadsAsTheMaximum) {
    PlayerRecord record = PatternPlayer("Bob");
    record.bytes[F::Handle.offset] = 200;
    EXPECT_EQ(record.Text(F::Handle).size(), 20u);
}

TEST(PlayerRecord, OnlyTheExactMarkerIsDeleted) {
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
    for (int i = 2; i < PlayerRecord::kSize; ++i) EXPECT_EQ(record.bytes[i], before.bytes[i]) << "byte " << i;
}

}  // namespace
