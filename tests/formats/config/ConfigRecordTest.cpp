/*
 * Checks the 1095-byte configuration record from its bytes up to its file. Bytes go through
 * FromBytes into the named fields and back through ToBytes, which must lose nothing, even in
 * fields that hold no sensible text. The default palette is compared with a rule worked out in the
 * test, and the text colours with their palette entries. The file tests read with ReadConfigFile
 * and save with ReplaceFile, which needs a state folder as well as the target.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "console/core/ProgramEnd.h"
#include "files/FileReplace.h"
#include "formats/config/ConfigRecord.h"
#include "tests/support/TestDirectory.h"

namespace {

// Neighbouring bytes differ, so a shifted or dropped one shows. The values wrap at 256: byte 36 is
// 255 and byte 37 is 262 - 256 = 6.
std::vector<uint8_t> Patterned(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

// The palette fills 256 * 3 = 768 bytes from 137 to 904, so the path's length byte comes right
// behind it at 905.
TEST(ConfigRecordBytes, ANewRecordIsZeroButLordPathAndPalette) {
    const auto bytes = ConfigRecord::NewDefault().ToBytes();
    ASSERT_EQ(bytes.size(), 1095u);
    std::vector<uint8_t> expected(1095, 0);
    std::copy(DefaultPalette().begin(), DefaultPalette().end(), expected.begin() + 137);
    // The length byte is a literal of its own, because "\x08C" would read the C as one more
    // hexadecimal digit.
    const std::string path =
        "\x08"
        "C:\\LORD\\";
    std::copy(path.begin(), path.end(), expected.begin() + 905);
    EXPECT_EQ(bytes, expected);
}

// The pattern also puts impossible lengths into text fields: byte 106 is 745 mod 256 = 233, though
// only 31 bytes lie between there and the palette. Such bytes must come back unchanged too.
TEST(ConfigRecordBytes, EveryByteSurvivesAReadAndWrite) {
    const auto bytes = Patterned(1095);
    EXPECT_EQ(ConfigRecord::FromBytes(bytes.data()).ToBytes(), bytes);
}

TEST(ConfigRecordBytes, FieldsSitAtTheirOffsets) {
    std::vector<uint8_t> bytes(1095, 0);
    const struct {
        size_t offset;
        const char* text;
    } fields[] = {{0, "H"}, {75, "RA"}, {106, "RB"}, {905, "C:\\L\\"}, {973, "RC"}, {1034, "RD"}};
    for (const auto& f : fields) {
        // A text is stored as its length and then its characters: "RA" at 75 puts 2 there, R at 76
        // and A at 77.
        bytes[f.offset] = static_cast<uint8_t>(std::strlen(f.text));
        std::copy_n(f.text, std::strlen(f.text), bytes.begin() + static_cast<long>(f.offset) + 1);
    }
    // The first and last bytes of the palette, which show both where it starts and where it ends.
    bytes[137] = 11;
    bytes[904] = 12;
    const ConfigRecord record = ConfigRecord::FromBytes(bytes.data());
    EXPECT_EQ(record.Header.Value(), "H");
    EXPECT_EQ(record.ReservedA.Value(), "RA");
    EXPECT_EQ(record.ReservedB.Value(), "RB");
    EXPECT_EQ(record.LordPath.Value(), "C:\\L\\");
    EXPECT_EQ(record.ReservedC.Value(), "RC");
    EXPECT_EQ(record.ReservedD.Value(), "RD");
    EXPECT_EQ(record.Palette.front(), 11);
    EXPECT_EQ(record.Palette.back(), 12);

    // The legacy record shares the first three texts at the same offsets, so the same bytes serve
    // for both.
    const auto legacy = LegacyConfigRecord::FromBytes(bytes.data());
    EXPECT_EQ(legacy.Header.Value(), "H");
    EXPECT_EQ(legacy.ReservedA.Value(), "RA");
    EXPECT_EQ(legacy.ReservedB.Value(), "RB");
}

TEST(DefaultPaletteTable, FollowsTheEgaRuleButTwelveEntries) {
    const std::map<int, std::array<int, 3>> replaced = {
        {1, {0, 20, 26}},  {2, {0, 26, 20}},  {3, {0, 26, 26}},   {4, {26, 0, 0}},
        {5, {26, 26, 42}}, {20, {26, 26, 0}}, {57, {0, 40, 52}},  {58, {0, 52, 40}},
        {59, {0, 52, 52}}, {60, {52, 0, 0}},  {61, {39, 39, 63}}, {62, {63, 63, 0}},
    };
    const auto& palette = DefaultPalette();
    for (int n = 0; n < 256; ++n) {
        std::array<int, 3> rgb = {0, 0, 0};
        // Each colour has a strong bit worth 42 and a weak one worth 21, 63 together. Entry 56 has
        // only the three weak bits and gives 21, 21, 21. Entries from 64 up stay black.
        if (n < 64) {
            auto b = [n](int bit) { return (n >> bit) & 1; };
            rgb = {42 * b(2) + 21 * b(5), 42 * b(1) + 21 * b(4), 42 * b(0) + 21 * b(3)};
        }
        // Comes after the rule, so a listed entry wins: 20 would be 42, 21, 0 and becomes 26, 26,
        // 0.
        if (auto it = replaced.find(n); it != replaced.end()) rgb = it->second;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(palette[n * 3 + c], rgb[c]) << "entry " << n << " component " << c;
    }
    // Text colours 0, 7, 8 and 15 keep black, grey, dark grey and white.
    const std::array<uint8_t, 12> kept = {0, 0, 0, 42, 42, 42, 21, 21, 21, 63, 63, 63};
    for (int i = 0; i < 4; ++i) {
        const int entry = std::array{0, 7, 56, 63}[i];
        for (int c = 0; c < 3; ++c) EXPECT_EQ(palette[entry * 3 + c], kept[i * 3 + c]) << "entry " << entry;
    }
}

// The index is not the colour number: colour 6 uses entry 20, and colours 8 to 15 use 56 to 63.
TEST(TextColourDacIndex, TheSixteenTextColoursPaletteEntries) {
    const std::array<int, 16> entries = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (size_t c = 0; c < entries.size(); ++c) EXPECT_EQ(TextColourDacIndex[c], entries[c]) << "colour " << c;
}

// Of 1500 bytes the first 1095 are the record; the other 405 are ignored on reading and gone after
// the save.
TEST(ConfigFile, ReadsTheFirstRecordAndWritesExactlyOne) {
    TestDirectory dir;
    TestDirectory editor;  // the state folder, for the save's journal
    auto longer = Patterned(1500);
    dir.Write("vex.cfg", longer);
    const ConfigRecord record = ReadConfigFile(dir / "VEX.CFG");
    EXPECT_EQ(record.ToBytes(), std::vector<uint8_t>(longer.begin(), longer.begin() + 1095));

    // Written back under the name it has, whatever its case.
    ReplaceFile(editor.AsStateFolder(), dir / "VEX.CFG", record.ToBytes());
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"vex.cfg"}));
    EXPECT_EQ(dir.Read("vex.cfg"), std::vector<uint8_t>(longer.begin(), longer.begin() + 1095));
}

// 137 bytes end just before the palette, and 1094 are one short of a record.
TEST(ConfigFile, AShortOrMissingFileIsARunTimeError) {
    TestDirectory dir;
    const struct {
        size_t size;  // 0: no file
        int number;
    } cases[] = {{0, ENOENT}, {137, kErrorReadPastEnd}, {1094, kErrorReadPastEnd}};
    for (const auto& c : cases) {
        // Clears the file of the row before; removing one that is not there is no error.
        std::filesystem::remove(dir / "VEX.CFG");
        if (c.size > 0) dir.Write("VEX.CFG", Patterned(c.size));
        try {
            ReadConfigFile(dir / "VEX.CFG");
            ADD_FAILURE() << "size " << c.size << " was read";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.Number(), c.number) << "size " << c.size;
        }
    }
}

}  // namespace
