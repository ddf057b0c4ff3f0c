/*
 * Checks that a VEX.CFG of three old texts, 75 + 31 + 31 = 137 bytes, is rewritten as the current
 * 1095-byte layout. Text and Concat build the files byte by byte; a test writes one to a fresh
 * directory, runs the upgrade there and compares the names and bytes left behind. One test
 * converts a record in memory, and the last runs the program itself for its messages and exit
 * codes. A current file and one too short must both come through unchanged.
 */
#include <gtest/gtest.h>

#include "console/core/ProgramEnd.h"
#include "tests/support/HeadlessConsole.h"
#include "tests/support/TestDirectory.h"
#include "tests/support/TestProgram.h"
#include "upgrade/Upgrade.h"

namespace {

// 74 characters, which with the length byte fill the 75-byte field exactly.
const std::string kHeader = "-VEX Config File, Please Do Not Alter, The Consequences Could Be Drastic!-";

// Builds a fixed-size field: a length byte, the characters, then filler. Text("beta", 31, 0xDD)
// gives 4, the four letters and 26 bytes of 0xDD. The text must be shorter than fieldSize, as the
// copy does not check.
std::vector<uint8_t> Text(std::string_view text, size_t fieldSize, uint8_t behind = 0) {
    std::vector<uint8_t> field(fieldSize, behind);
    field[0] = static_cast<uint8_t>(text.size());
    std::copy(text.begin(), text.end(), field.begin() + 1);
    return field;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> bytes;
    for (const auto& p : parts) bytes.insert(bytes.end(), p.begin(), p.end());
    return bytes;
}

// What every upgrade writes after the three old texts.
std::vector<uint8_t> NewTail() {
    // 768 palette bytes, the 68-byte folder text and 122 zeros, which are two empty 61-byte texts:
    // 958 bytes, and 137 + 958 = 1095.
    return Concat({std::vector<uint8_t>(DefaultPalette().begin(), DefaultPalette().end()), Text("C:\\LORD\\", 68),
                   std::vector<uint8_t>(122, 0)});
}

TEST(Upgrade, RewritesTheFileInTheCurrentLayout) {
    const auto oldTexts = Concat({Text(kHeader, 75), Text("alpha", 31), Text("beta", 31)});
    // Bytes behind the old texts' characters are not carried over.
    const auto withJunk = Concat({Text(kHeader, 75), Text("alpha", 31, 0xEE), Text("beta", 31, 0xDD)});
    // Each input must end as the same bytes. The one with trailing bytes is 137 + 500 = 637 long,
    // still short of the current size, and its tail is dropped.
    const struct {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"old layout", oldTexts},
        {"junk behind the texts", withJunk},
        {"trailing bytes", Concat({oldTexts, std::vector<uint8_t>(500, 0x42)})},
    };
    for (const auto& c : cases) {
        TestDirectory dir;
        // The lower-case name must be found and kept. The check of the names also catches a second
        // VEX.CFG or a leftover working file.
        dir.Write("vex.cfg", c.file);
        EXPECT_EQ(RunUpgrade(ProgramFolders::ForEditorFolder(dir.Path())), 0) << c.what;
        EXPECT_EQ(dir.Names(), std::vector<std::string>({"vex.cfg"})) << c.what;
        EXPECT_EQ(dir.Read("vex.cfg"), Concat({oldTexts, NewTail()})) << c.what;
    }
}

using UpgradeOnConsole = HeadlessConsole;

TEST_F(UpgradeOnConsole, ACurrentFileIsLeftUntouched) {
    // The filler behind the texts is not zero, so even a rewrite with the same values would change
    // bytes and be noticed.
    const auto current = Concat({Text(kHeader, 75), Text("alpha", 31), Text("beta", 31), std::vector<uint8_t>(768, 9),
                                 Text("D:\\X\\", 68, 7), Text("c", 61, 5), Text("d", 61, 6)});
    ASSERT_EQ(current.size(), 1095u);
    for (const auto& file : {current, Concat({current, std::vector<uint8_t>(20, 0x42)})}) {
        TestDirectory dir;
        dir.Write("VEX.CFG", file);
        EXPECT_EQ(RunUpgrade(ProgramFolders::ForEditorFolder(dir.Path())), 0);
        EXPECT_EQ(dir.Names(), std::vector<std::string>({"VEX.CFG"}));
        EXPECT_EQ(dir.Read("VEX.CFG"), file);
    }
}

TEST(Upgrade, AnEmptyOrOverlongTextIsCarriedAsItsCharactersOnly) {
    auto overlong = Text("", 75);
    std::fill(overlong.begin() + 1, overlong.end(), 'x');
    // The length byte claims 200 characters where the field holds 74, so 74 are carried over.
    overlong[0] = 200;
    // FromBytes gets a bare pointer into a temporary, which lives until the end of this full
    // expression.
    const ConfigRecord record =
        UpgradedRecord(LegacyConfigRecord::FromBytes(Concat({overlong, Text("", 31), Text("", 31)}).data()));
    EXPECT_EQ(record.ToBytes(), Concat({Text(std::string(74, 'x'), 75), std::vector<uint8_t>(62, 0), NewTail()}));
}

TEST(Upgrade, AShortFileIsRunTimeError100AndStaysAsItWas) {
    TestDirectory dir;
    // One byte less than the three old texts need.
    const std::vector<uint8_t> shortFile(136, 1);
    dir.Write("VEX.CFG", shortFile);
    try {
        RunUpgrade(ProgramFolders::ForEditorFolder(dir.Path()));
        // Without this, a run that throws nothing would pass the test.
        ADD_FAILURE() << "a 136-byte file was upgraded";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Number(), kErrorReadPastEnd);
    }
    EXPECT_EQ(dir.Read("VEX.CFG"), shortFile);
}

TEST(UpgradeProgram, MessagesAndExitCodes) {
    TestDirectory missing;
    const ProgramRun none = RunWithoutTerminal("upgrade", missing.Path());
    // Nothing converted is a failure, said on standard error.
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "VEX.CFG don't exist! Run setup to perform new install\n");
    EXPECT_TRUE(missing.Names().empty());

    TestDirectory old;
    old.Write("VEX.CFG", Concat({Text(kHeader, 75), Text("", 31), Text("", 31)}));
    const ProgramRun upgraded = RunWithoutTerminal("upgrade", old.Path());
    EXPECT_EQ(upgraded.exitCode, 0);
    EXPECT_EQ(upgraded.out + upgraded.err, "");
    EXPECT_EQ(old.Read("VEX.CFG").size(), 1095u);
    // Runs on the file the run before has just rewritten, so the order of the two matters.
    const ProgramRun again = RunWithoutTerminal("upgrade", old.Path());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "VEX.CFG is already current; nothing was changed\n");

    TestDirectory cut;
    cut.Write("VEX.CFG", std::vector<uint8_t>(100, 0));
    const ProgramRun failed = RunWithoutTerminal("upgrade", cut.Path());
    EXPECT_EQ(failed.exitCode, 100);
    EXPECT_EQ(failed.out, "");
    EXPECT_TRUE(failed.err.starts_with("Runtime error 100")) << failed.err;
    EXPECT_EQ(cut.Read("VEX.CFG").size(), 100u);
}

}  // namespace
