// What the files layer keeps for the sysop: the version before each save,
// and edits a program ended from outside could not save.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <string_view>

#include "errors/RunTimeError.h"
#include "saving/KeptVersions.h"
#include "saving/UnsavedEdits.h"
#include "tests/support/TestDirectory.h"

namespace {

// Builds from the view's own length, so a std::string with zero bytes inside is passed on whole,
// which the recovery layouts below rely on.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
// A file of the given size, every byte the mark: a version tells its save by it.
std::vector<uint8_t> Marked(size_t size, int mark) { return std::vector<uint8_t>(size, static_cast<uint8_t>(mark)); }

// Runs each test with the setting absent, so the default count of ten applies. Afterwards it is
// set to 0 and not removed, so code that runs later in the same process keeps no versions unless
// it asks for them.
class KeptFiles : public testing::Test {
protected:
    void SetUp() override { unsetenv("VEX_KEEP_VERSIONS"); }
    void TearDown() override { setenv("VEX_KEEP_VERSIONS", "0", 1); }
    TestDirectory dir_;
    // Made from dir_, so it must be declared after it. The saved files and the state folder share
    // one directory here.
    const StateFolder state_ = dir_.AsStateFolder();
};

TEST_F(KeptFiles, TheLastTenVersionsOfEachFileAreKeptOldestFirst) {
    // 236 bytes are one whole player record. A size that ended inside a record would be refused as
    // a version.
    dir_.Write("PLAYER.DAT", Marked(236, 0));
    for (int i = 1; i <= 12; ++i) {
        // KeepVersion returns the reason when it fails and nothing when it succeeds, hence
        // ASSERT_FALSE. It runs before the write, so round i keeps the contents marked i - 1.
        ASSERT_FALSE(KeepVersion(state_, dir_ / "PLAYER.DAT", "PLAYER.DAT", dir_.Read("PLAYER.DAT")));
        dir_.Write("PLAYER.DAT", Marked(236, i));
    }
    const std::vector<KeptVersion> kept = ListVersions(state_, "PLAYER.DAT").kept;
    ASSERT_EQ(kept.size(), 10u);
    for (size_t i = 0; i < kept.size(); ++i) {
        // Twelve rounds kept the marks 0 to 11, and the last ten of these are 2 to 11. So kept[0]
        // holds mark 2 and kept[9] holds mark 11.
        EXPECT_EQ(VersionBytes(state_, kept[i]), Marked(236, static_cast<int>(i) + 2));
        EXPECT_EQ(kept[i].holds, 236u);
        EXPECT_EQ(kept[i].of, "PLAYER.DAT");
        EXPECT_TRUE(kept[i].when.ends_with(" UTC")) << kept[i].when;
    }
    EXPECT_TRUE(ListVersions(state_, "LENEMY.DAT").kept.empty());
    // Without a file name the list covers the versions of all files, which here are PLAYER.DAT's
    // alone.
    EXPECT_EQ(ListVersions(state_).kept.size(), 10u);
    EXPECT_TRUE(ListVersions(state_).refused.empty());

    // A restore goes through the same save and can itself be taken back.
    RestoreVersion(state_, kept[0], dir_ / "PLAYER.DAT");
    EXPECT_EQ(dir_.Read("PLAYER.DAT"), Marked(236, 2));
    // The file held mark 12 when the restore began, so that content becomes the newest version.
    EXPECT_EQ(VersionBytes(state_, ListVersions(state_, "PLAYER.DAT").kept.back()), Marked(236, 12));
}

TEST_F(KeptFiles, AVersionIsStoredCompressedOnceAndADamagedOneIsNeverPutBack) {
    std::string menu = "@#MAIN\r\n";
    // Lines that differ only in their number compress well, which the check below for less than a
    // quarter of the size depends on.
    for (int line = 0; line < 2000; ++line) menu += "`2Welcome to the `0realm`2, line " + std::to_string(line) + "\r\n";
    const std::vector<uint8_t> first = Bytes(menu);
    const std::vector<uint8_t> second = Bytes(menu + "@#MORE\r\n");
    dir_.Write("LORDTXT.DAT", first);
    // Three calls give two versions: the second call brings the bytes of the newest version again
    // and stores nothing new, yet it still reports success.
    for (const auto& bytes : {first, first, second})
        ASSERT_FALSE(KeepVersion(state_, dir_ / "LORDTXT.DAT", "LORDTXT.DAT", bytes));
    const std::vector<KeptVersion> kept = ListVersions(state_, "LORDTXT.DAT").kept;
    ASSERT_EQ(kept.size(), 2u) << "the same version twice in a row is stored once";
    EXPECT_EQ(VersionBytes(state_, kept[0]), first);
    EXPECT_EQ(VersionBytes(state_, kept[1]), second);
    const std::vector<uint8_t> stored = dir_.Read(kept[0].InStateFolder());
    // A zstd frame begins with 28 B5 2F FD.
    ASSERT_GE(stored.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(stored.begin(), stored.begin() + 4), (std::vector<uint8_t>{0x28, 0xB5, 0x2F, 0xFD}));
    // The two sizes differ for a compressed version: stored counts the bytes on disk, holds the
    // bytes that come back out.
    EXPECT_EQ(kept[0].stored, stored.size());
    EXPECT_EQ(kept[0].holds, first.size());
    EXPECT_LT(stored.size() * 4, first.size());

    // One bit is flipped in the middle of the frame, then in its last byte. Each round starts from
    // the undamaged copy, so there is one fault at a time.
    for (const size_t at : {stored.size() / 2, stored.size() - 1}) {
        SCOPED_TRACE(at);
        std::vector<uint8_t> damaged = stored;
        damaged[at] ^= 0x40;
        dir_.Write(kept[0].InStateFolder(), damaged);
        const VersionList list = ListVersions(state_, "LORDTXT.DAT");
        // The damaged version is refused by name while the other one is still offered, so one bad
        // file does not hide the rest.
        EXPECT_EQ(list.kept.size(), 1u);
        EXPECT_EQ(list.refused, std::vector<std::string>({state_.File(kept[0].InStateFolder()) + ": is damaged"}));
        EXPECT_THROW(RestoreVersion(state_, kept[0], dir_ / "LORDTXT.DAT"), RunTimeError);
        // The restore has to check the version before it touches the target, so the file still
        // holds what it held before.
        EXPECT_EQ(dir_.Read("LORDTXT.DAT"), first);
    }
    dir_.Write(kept[0].InStateFolder(), std::vector<uint8_t>(stored.begin(), stored.end() - 9));
    EXPECT_EQ(ListVersions(state_, "LORDTXT.DAT").refused.size(), 1u) << "a version cut short";
}

TEST_F(KeptFiles, TheSettingSaysHowManyAndAFolderThatCannotBeMadeIsSaid) {
    setenv("VEX_KEEP_VERSIONS", "2", 1);
    dir_.Write("VEX.CFG", Marked(1095, 'c'));
    // With a limit of 2, the contents 'a', 'b' and 'c' differ and are all stored, and one has to
    // go again.
    for (int i = 0; i < 3; ++i) ASSERT_FALSE(KeepVersion(state_, dir_ / "VEX.CFG", "VEX.CFG", Marked(1095, 'a' + i)));
    EXPECT_EQ(ListVersions(state_, "VEX.CFG").kept.size(), 2u);
    setenv("VEX_KEEP_VERSIONS", "0", 1);
    // A setting of 0 turns keeping off without an error. The two versions already there are
    // neither removed nor added to.
    ASSERT_FALSE(KeepVersion(state_, dir_ / "VEX.CFG", "VEX.CFG", Marked(1095, 'd')));
    EXPECT_EQ(ListVersions(state_, "VEX.CFG").kept.size(), 2u);

    unsetenv("VEX_KEEP_VERSIONS");
    TestDirectory other;
    other.Write("VEX.CFG", Bytes("c"));
    // A regular file under the folder's name means the folder cannot be made. KeepVersion then
    // returns a reason that names the folder and does not throw.
    other.Write(kVersionsFolder, Bytes("a file in the folder's place"));
    const auto why = KeepVersion(other.AsStateFolder(), other / "VEX.CFG", "VEX.CFG", Bytes("c"));
    ASSERT_TRUE(why);
    EXPECT_NE(why->find(kVersionsFolder), std::string::npos) << *why;
}

TEST_F(KeptFiles, RecoveryFilesRoundTripAndACutOneIsNone) {
    // The cases cover a whole file, a part whose name contains a line end, and an empty read side.
    // The line end can survive because the part's name is stored with its size and is not ended by
    // a line end.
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
        // Tries each length below 64, where the header and first sizes lie, then takes steps that
        // grow with the cut: 2 bytes from 64, 101 bytes at 6400. The 16000 byte case thus needs
        // only some hundreds of tries.
        for (size_t cut = 0; cut < bytes.size(); cut += 1 + cut / 64)
            EXPECT_FALSE(EditsFromRecovery({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)})) << cut;
        // The sizes must account for the whole file, so even one byte too many makes it no
        // recovery file.
        auto longer = bytes;
        longer.push_back(0);
        EXPECT_FALSE(EditsFromRecovery(longer));
    }
}

TEST_F(KeptFiles, ARecoveryFileOfTheFirstLayoutIsStillRead) {
    // The first layout goes from the file's name straight to the two sized blocks, 2 bytes read
    // and 3 bytes edited. The explicit length 4 is needed because a string made from the literal
    // alone would end at its first zero byte.
    const std::string first = std::string("VEX recovery 1\nLENEMY.DAT\n") + std::string("\x02\x00\x00\x00", 4) + "ab" +
                              std::string("\x03\x00\x00\x00", 4) + "xyz";
    const auto back = EditsFromRecovery(Bytes(first));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->file, "LENEMY.DAT");
    EXPECT_EQ(back->read, Bytes("ab"));
    EXPECT_EQ(back->mine, Bytes("xyz"));
    // The first layout has no part or place, so reading it must give the same values as edits of a
    // whole file.
    EXPECT_EQ(back->part, "");
    EXPECT_EQ(back->place, 0);
    EXPECT_FALSE(EditsFromRecovery(Bytes("VEX recovery 3\nLENEMY.DAT\n")));
}

// The layout for a part of a file, byte by byte: the header line, the
// file's name and a line end, then the part's name, the place, the part as
// read and what the tool writes from, each size and the place four bytes
// with the lowest first. Sizes and the place above 255 show the byte order.
std::string PartEditBytes(uint32_t mineSize) {
    // The place is 02 01, which is 2 + 1 * 256 = 258, and the edits' size is 2C 01, which is 44 +
    // 256 = 300. That size stays 300 whatever mineSize is, so 299 or 301 gives a file that
    // contradicts itself.
    return std::string("VEX recovery 2\nLORDTXT.DAT\n") + std::string("\x04\x00\x00\x00", 4) + "MAIN" +
           std::string("\x02\x01\x00\x00", 4) + std::string("\x08\x00\x00\x00", 4) + "@#MAIN\r\n" +
           std::string("\x2C\x01\x00\x00", 4) + std::string(mineSize, 'x');
}

TEST_F(KeptFiles, ARecoveryFileOfAPartIsWrittenAndReadByteForByte) {
    const UnsavedEdits edits{"LORDTXT.DAT", Bytes("@#MAIN\r\n"), Bytes(std::string(300, 'x')), "MAIN", 258};
    EXPECT_EQ(RecoveryBytes(edits), Bytes(PartEditBytes(300)));
    const auto back = EditsFromRecovery(Bytes(PartEditBytes(300)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->file, "LORDTXT.DAT");
    EXPECT_EQ(back->part, "MAIN");
    EXPECT_EQ(back->place, 258);
    EXPECT_EQ(back->read, Bytes("@#MAIN\r\n"));
    EXPECT_EQ(back->mine, Bytes(std::string(300, 'x')));
    // A whole file is written in the same layout, with no part and place 0.
    const std::string whole = std::string("VEX recovery 2\nPLAYER.DAT\n") + std::string(8, '\0') +
                              std::string("\x01\x00\x00\x00", 4) + "r" + std::string("\x02\x00\x00\x00", 4) + "mm";
    EXPECT_EQ(RecoveryBytes({"PLAYER.DAT", Bytes("r"), Bytes("mm")}), Bytes(whole));
}

TEST_F(KeptFiles, AnAlmostWholeRecoveryFileIsNone) {
    const std::string good = PartEditBytes(300);
    // Counted from here, the part's size is at 0, its name at 4, the place at 8, the read size at
    // 12, the read bytes at 16, the edits' size at 24 and the edits at 28. The offsets in the
    // cases rest on this.
    const size_t header = std::string("VEX recovery 2\nLORDTXT.DAT\n").size();
    // Replaces as many bytes as it is given, so everything behind the change stays at its offset.
    const auto with = [&](size_t at, std::string_view bytes) {
        std::string changed = good;
        changed.replace(at, bytes.size(), bytes);
        return changed;
    };
    // Offset 13 is the digit in the header line. In the wrong byte order the edits' size 01 2C
    // reads as 1 + 44 * 256 = 11265, far more than the 300 bytes that follow.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"the last byte of the edits cut", PartEditBytes(299)},
        {"a byte more than the sizes say", PartEditBytes(301)},
        {"the part's size one too many", with(header, std::string("\x05\x00\x00\x00", 4))},
        {"the part's size far above", with(header, std::string("\xFF\xFF\xFF\xFF", 4))},
        {"the read size above what follows", with(header + 12, std::string("\x00\x00\x01\x00", 4))},
        {"the edits' size one above what follows", with(header + 24, std::string("\x2D\x01", 2))},
        {"the edits' size in the wrong byte order", with(header + 24, std::string("\x01\x2C", 2))},
        {"cut inside the place", good.substr(0, header + 10)},
        {"cut inside the edits' size", good.substr(0, header + 26)},
        {"the file's name without its line end", "VEX recovery 2\nLORDTXT.DAT"},
        {"the header without its line end", "VEX recovery 2LORDTXT.DAT\n" + good.substr(header)},
        {"the first layout's header before the second's parts", with(13, "1")},
        {"a later layout", with(13, "3")},
    };
    for (const auto& c : cases) EXPECT_FALSE(EditsFromRecovery(Bytes(c.bytes))) << c.name;
}

TEST_F(KeptFiles, HeldEditsAreWrittenOutBesideTheProgramOnlyOnce) {
    // PendingEdits is reached through static calls, so what is held belongs to the whole process
    // and must be written out or dropped before a test ends.
    PendingEdits::Hold(state_, {"LENEMY.DAT", Bytes("r"), Bytes("m")});
    EXPECT_TRUE(PendingEdits::Any());
    PendingEdits::WriteOut();
    EXPECT_FALSE(PendingEdits::Any());
    const auto found = FindRecovery(state_, "LENEMY.DAT");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->mine, Bytes("m"));
    // The whole listing is compared, so a temporary file left behind would fail here too.
    EXPECT_EQ(dir_.Names(), std::vector<std::string>({"LENEMY.DAT.recovery"}));
    RemoveRecovery(state_, "LENEMY.DAT");
    PendingEdits::Hold(state_, {"LENEMY.DAT", Bytes("r"), Bytes("m")});
    // Drop forgets the held edits, so the WriteOut after it has nothing to write and the folder
    // stays empty.
    PendingEdits::Drop();
    PendingEdits::WriteOut();
    EXPECT_TRUE(dir_.Names().empty());
}

}  // namespace
