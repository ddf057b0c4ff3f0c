// What the files layer keeps for the sysop: the version before each save,
// and edits a program ended from outside could not save.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "saving/KeptVersions.h"
#include "saving/UnsavedEdits.h"
#include "tests/support/TestDirectory.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class KeptFiles : public testing::Test {
protected:
    void SetUp() override { unsetenv("VEX_KEEP_VERSIONS"); }
    void TearDown() override { setenv("VEX_KEEP_VERSIONS", "0", 1); }
    TestDirectory dir_;
    const StateFolder state_ = dir_.AsStateFolder();
};

TEST_F(KeptFiles, TheLastTenVersionsOfEachFileAreKeptOldestFirst) {
    dir_.Write("PLAYER.DAT", Bytes("v0"));
    for (int i = 1; i <= 12; ++i) {
        ASSERT_FALSE(KeepVersion(state_, dir_ / "PLAYER.DAT", "PLAYER.DAT"));
        dir_.Write("PLAYER.DAT", Bytes("v" + std::to_string(i)));
    }
    ASSERT_FALSE(KeepVersion(state_, dir_ / "LENEMY.DAT", "LENEMY.DAT"))
        << "a missing file keeps nothing and is no failure";
    const std::vector<KeptVersion> kept = ListVersions(state_, "PLAYER.DAT");
    ASSERT_EQ(kept.size(), 10u);
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(dir_.Read(kept[i].InStateFolder()), Bytes("v" + std::to_string(i + 2)));
        EXPECT_EQ(kept[i].of, "PLAYER.DAT");
        EXPECT_TRUE(kept[i].when.ends_with(" UTC")) << kept[i].when;
    }
    EXPECT_TRUE(ListVersions(state_, "LENEMY.DAT").empty());
    EXPECT_EQ(ListVersions(state_).size(), 10u);

    // A restore goes through the same save and can itself be taken back.
    RestoreVersion(state_, kept[0], dir_ / "PLAYER.DAT");
    EXPECT_EQ(dir_.Read("PLAYER.DAT"), Bytes("v2"));
    EXPECT_EQ(dir_.Read(ListVersions(state_, "PLAYER.DAT").back().InStateFolder()), Bytes("v12"));
}

TEST_F(KeptFiles, TheSettingSaysHowManyAndAFolderThatCannotBeMadeIsSaid) {
    setenv("VEX_KEEP_VERSIONS", "2", 1);
    dir_.Write("VEX.CFG", Bytes("c"));
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(KeepVersion(state_, dir_ / "VEX.CFG", "VEX.CFG"));
    EXPECT_EQ(ListVersions(state_, "VEX.CFG").size(), 2u);
    setenv("VEX_KEEP_VERSIONS", "0", 1);
    ASSERT_FALSE(KeepVersion(state_, dir_ / "VEX.CFG", "VEX.CFG"));
    EXPECT_EQ(ListVersions(state_, "VEX.CFG").size(), 2u);

    unsetenv("VEX_KEEP_VERSIONS");
    TestDirectory other;
    other.Write("VEX.CFG", Bytes("c"));
    other.Write(kVersionsFolder, Bytes("a file in the folder's place"));
    const auto why = KeepVersion(other.AsStateFolder(), other / "VEX.CFG", "VEX.CFG");
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(kVersionsFolder), std::string::npos) << *why;
}

TEST_F(KeptFiles, RecoveryFilesRoundTripAndACutOneIsNone) {
    const UnsavedEdits kept[] = {
        {"PLAYER.DAT", Bytes("as read\n\x00\xff"), Bytes("as edited")},
        {"LORDTXT.DAT", Bytes("@#MAIN\r\n"), Bytes(std::string(16000, '\x07')), "MAIN\nWITH A LINE END", 3},
        {"MESSAGE", {}, Bytes("\x02Hi"), "`2Lady Ravenna", 249},
    };
    for (const UnsavedEdits& edits : kept) {
        SCOPED_TRACE(edits.file);
        const std::vector<uint8_t> bytes = RecoveryBytes(edits);
        const auto back = EditsFromRecovery(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->file, edits.file);
        EXPECT_EQ(back->read, edits.read);
        EXPECT_EQ(back->mine, edits.mine);
        EXPECT_EQ(back->part, edits.part);
        EXPECT_EQ(back->place, edits.place);
        for (size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 64)
            EXPECT_FALSE(EditsFromRecovery({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)})) << cut;
        auto longer = bytes;
        longer.push_back(0);
        EXPECT_FALSE(EditsFromRecovery(longer));
    }
}

TEST_F(KeptFiles, ARecoveryFileOfTheFirstLayoutIsStillRead) {
    const std::string first = std::string("VEX recovery 1\nLENEMY.DAT\n") + std::string("\x02\x00\x00\x00", 4) + "ab" +
                              std::string("\x03\x00\x00\x00", 4) + "xyz";
    const auto back = EditsFromRecovery(Bytes(first));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->file, "LENEMY.DAT");
    EXPECT_EQ(back->read, Bytes("ab"));
    EXPECT_EQ(back->mine, Bytes("xyz"));
    EXPECT_EQ(back->part, "");
    EXPECT_EQ(back->place, 0);
    EXPECT_FALSE(EditsFromRecovery(Bytes("VEX recovery 3\nLENEMY.DAT\n")));
}

TEST_F(KeptFiles, HeldEditsAreWrittenOutBesideTheProgramOnlyOnce) {
    PendingEdits::Hold(state_, {"LENEMY.DAT", Bytes("r"), Bytes("m")});
    EXPECT_TRUE(PendingEdits::Any());
    PendingEdits::WriteOut();
    EXPECT_FALSE(PendingEdits::Any());
    const auto found = FindRecovery(state_, "LENEMY.DAT");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mine, Bytes("m"));
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"LENEMY.DAT.recovery"}));
    RemoveRecovery(state_, "LENEMY.DAT");
    PendingEdits::Hold(state_, {"LENEMY.DAT", Bytes("r"), Bytes("m")});
    PendingEdits::Drop();
    PendingEdits::WriteOut();
    EXPECT_TRUE(dir_.Names().empty());
}

}  // namespace
