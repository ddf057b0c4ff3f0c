// A LORD folder shared with the game's own user and with others: no write
// through a planted link, the game's owner, group, ACL and links kept, no
// torn file after a killed rewrite in place: a record file is written record
// by record, a file rewritten whole is finished forward where the game did not
// write since; no clash with another save.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "files/RewriteJournal.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/InterruptedRewrite.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

// kNew is shorter than kOld, so a rewrite in place that was stopped before the cut leaves {9, 8,
// 7, 4, 5}, the torn state that several tests below write by hand.
const std::vector<uint8_t> kOld = {1, 2, 3, 4, 5};
const std::vector<uint8_t> kNew = {9, 8, 7};

// lstat, so a link is reported as itself and not as the file it points to.
struct stat StatusOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// Where the saves keep their journals: the editor's own folder, apart from
// the folders the tests write in.
const StateFolder& Editor() {
    // Both live until the program ends, because Editor hands out a reference and the saves of
    // several tests share it.
    static const TestDirectory editor;
    static const StateFolder state = editor.AsStateFolder();
    return state;
}

// A program's start, with lord as its LORD folder.
std::vector<std::string> AtStart(const TestDirectory& editor, const TestDirectory& lord) {
    // The LORD folder is passed as a function, since a start asks for it after VEX.CFG has been
    // dealt with.
    return FinishInterruptedRewrites(editor.AsStateFolder(), editor / "VEX.CFG", [&lord] { return lord.Path(); });
}

void SkipUnlessPrivileged() {
    if (geteuid() != 0) GTEST_SKIP() << "needs a second user: run the tests as root";
}

TEST(PlantedLinks, NoSaveOrAppendWritesThroughALink) {
    TestDirectory dir;
    dir.Write("profile", kOld);
    fs::create_symlink(dir / "profile", dir / "PLAYER.DAT");
    fs::create_symlink(dir / "profile", dir / "mail0.dat");
    fs::create_symlink(dir / "nothing-here", dir / "mail1.dat");  // dangling
    // ELOOP is the error for a link at the name itself, whether its target exists, as for
    // mail0.dat, or not, as for mail1.dat.
    EXPECT_EQ(ErrorNumberOf([&] { ReplaceFile(Editor(), dir / "PLAYER.DAT", kNew); }), ELOOP);
    EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / "mail0.dat", kNew); }), ELOOP);
    EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / "mail1.dat", kNew); }), ELOOP);
    EXPECT_EQ(dir.Read("profile"), kOld);
    EXPECT_FALSE(fs::exists(dir / "nothing-here"));
    // The link is neither followed nor replaced: a save refuses and leaves what it found.
    EXPECT_TRUE(fs::is_symlink(dir / "PLAYER.DAT"));
    EXPECT_EQ(WhyCannotSave(dir / "PLAYER.DAT"), "is a symbolic link, and no file is written through a link");
    try {
        ReplaceFile(Editor(), dir / "PLAYER.DAT", kNew);
    } catch (const RunTimeError& e) {
        EXPECT_EQ(std::string(e.what()),
                  dir / "PLAYER.DAT" + ": file is a symbolic link, and no file is written through a link");
    }
}

// FileStillHolds asks two things, whether the name still leads to the file last read or saved and
// whether its bytes are the given ones. Here the bytes agree throughout, so the identity decides.
TEST(PlantedLinks, AFileSwappedInAfterTheReadIsNotTheFileThatWasRead) {
    TestDirectory dir;
    dir.Write("PLAYER.DAT", kOld);
    ASSERT_EQ(ReadWholeFile(dir / "PLAYER.DAT", 100), kOld);
    EXPECT_TRUE(FileStillHolds(dir / "PLAYER.DAT", kOld));
    // The same bytes, but another file: someone renamed theirs over it.
    dir.Write("other", kOld);
    fs::rename(dir / "other", dir / "PLAYER.DAT");
    EXPECT_FALSE(FileStillHolds(dir / "PLAYER.DAT", kOld));
    // A link in its place, to a file with the very bytes that were read.
    ReadWholeFile(dir / "PLAYER.DAT", 100);
    dir.Write("copy", kOld);
    fs::remove(dir / "PLAYER.DAT");
    fs::create_symlink(dir / "copy", dir / "PLAYER.DAT");
    EXPECT_FALSE(FileStillHolds(dir / "PLAYER.DAT", kOld));
    // Our own save makes a new file, which is then the one to hold.
    fs::remove(dir / "PLAYER.DAT");
    dir.Write("PLAYER.DAT", kOld);
    // Reads the file anew, so that the one remembered is the one in place before ReplaceFile swaps
    // it.
    ReadWholeFile(dir / "PLAYER.DAT", 100);
    ReplaceFile(Editor(), dir / "PLAYER.DAT", kNew);
    EXPECT_TRUE(FileStillHolds(dir / "PLAYER.DAT", kNew));
}

TEST(SharedOwnership, AFileThisUserMayNotWriteIsRefusedWhateverItsFolder) {
    SkipUnlessPrivileged();
    TestDirectory dir;
    chmod(dir.Path().c_str(), 0777);  // the sysop's group may write the folder
    dir.Write("PLAYER.DAT", kOld);
    // The folder alone would let the other user rename a new file over this one, so the file's own
    // mode has to be asked.
    chmod((dir / "PLAYER.DAT").c_str(), 0644);  // but only the game may write the file
    // The result tells which check failed: 1 for the reason, 2 for the error number, 0 for
    // neither.
    const int result = AsOtherUser([&](const StateFolder& editor) {
        if (WhyCannotSave(dir / "PLAYER.DAT") != "may not be written by this user") return 1;
        return ErrorNumberOf([&] { ReplaceFile(editor, dir / "PLAYER.DAT", kNew); }) == EACCES ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kOld);
    // A file put in its place by the other user would belong to that user, not to root.
    EXPECT_EQ(StatusOf(dir / "PLAYER.DAT").st_uid, 0u);
}

// Told beforehand, so that a record file's save keeps every record's place
// where it will be rewritten in place: the game's file in a folder the
// sysop may not add to, another owner's file, a file of two names.
TEST(SharedOwnership, ARewriteInPlaceIsToldBeforehand) {
    SkipUnlessPrivileged();
    TestDirectory dir;
    dir.Write("PLAYER.DAT", kOld);
    dir.Write("LENEMY.DAT", kOld);
    EXPECT_FALSE(RewrittenInPlace(dir / "PLAYER.DAT")) << "our own file in our own folder";
    EXPECT_FALSE(RewrittenInPlace(dir / "NONE.DAT")) << "a missing file is made anew";
    link((dir / "LENEMY.DAT").c_str(), (dir / "LENEMY.BAK").c_str());
    EXPECT_TRUE(RewrittenInPlace(dir / "LENEMY.DAT")) << "a rename would part the links";
    // The other user may write the file but add nothing to the folder, which leaves the rewrite in
    // place as the one way to save.
    chmod((dir / "PLAYER.DAT").c_str(), 0666);
    chmod(dir.Path().c_str(), 0755);  // the folder takes no new name from another user
    const int result = AsOtherUser([&](const StateFolder&) { return RewrittenInPlace(dir / "PLAYER.DAT") ? 0 : 1; });
    EXPECT_EQ(result, 0);
}

// A POSIX access ACL as the system stores it: the owner, one more user
// (4321) with read and write, the group, the mask and the others.
std::vector<uint8_t> AclGivingUser4321ReadWrite() {
    std::vector<uint8_t> acl;
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) acl.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    put(2, 4);  // version
    const struct {
        uint16_t tag, permissions;
        // An id counts for the named user alone; the other four entries carry 0xFFFFFFFF in its
        // place. Permission 6 is read and write. With 4 bytes of version and 5 entries of 8 the
        // value is 44 bytes long.
        uint32_t id;
    } entries[] = {
        {0x01, 6, 0xFFFFFFFF}, {0x02, 6, 4321}, {0x04, 6, 0xFFFFFFFF}, {0x10, 6, 0xFFFFFFFF}, {0x20, 6, 0xFFFFFFFF}};
    for (const auto& e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return acl;
}

std::vector<uint8_t> Attribute(const std::string& path, const char* name) {
    // 256 bytes are ample for the 44 of the ACL above; a missing attribute or a longer value comes
    // back empty.
    std::vector<uint8_t> value(256);
    const ssize_t size = lgetxattr(path.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<size_t>(size));
    return value;
}

TEST(SharedOwnership, ASaveByAnotherUserKeepsTheGamesOwnerGroupAclAndLinks) {
    SkipUnlessPrivileged();
    TestDirectory dir;
    chmod(dir.Path().c_str(), 0777);
    dir.Write("PLAYER.DAT", kOld);
    const std::string player = dir / "PLAYER.DAT";
    // Different numbers for owner and group, so that a swap of the two or a change to root would
    // show.
    ASSERT_EQ(chown(player.c_str(), 4321, 4322), 0);
    chmod(player.c_str(), 0666);
    const std::vector<uint8_t> acl = AclGivingUser4321ReadWrite();
    if (lsetxattr(player.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACLs";
    // The second name rules out a replacement by rename, which would leave player.bak with the old
    // bytes.
    ASSERT_EQ(link(player.c_str(), (dir / "player.bak").c_str()), 0);
    // Taken after the ACL is set, because setting one can change the mode bits that are compared
    // later.
    const struct stat before = StatusOf(player);
    EXPECT_EQ(AsOtherUser(
                  [&](const StateFolder& editor) { return ErrorNumberOf([&] { ReplaceFile(editor, player, kNew); }); }),
              0);
    const struct stat after = StatusOf(player);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kNew);
    EXPECT_EQ(after.st_uid, 4321u);
    EXPECT_EQ(after.st_gid, 4322u);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten in place";
    EXPECT_EQ(Attribute(player, "system.posix_acl_access"), acl);
    EXPECT_EQ(dir.Read("player.bak"), kNew) << "the hard link still shares the file";
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"PLAYER.DAT", "player.bak"}));
}

TEST(SharedOwnership, AReplaceCarriesTheExtendedAttributesOntoTheNewFile) {
    TestDirectory dir;
    dir.Write("LENEMY.DAT", kOld);
    const std::string monsters = dir / "LENEMY.DAT";
    if (lsetxattr(monsters.c_str(), "user.vex-test", "kept", 4, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    // The inode tells afterwards that a new file took the name, so the attribute cannot have
    // stayed by itself and must have been copied.
    const ino_t before = StatusOf(monsters).st_ino;
    ReplaceFile(Editor(), monsters, kNew);
    EXPECT_NE(StatusOf(monsters).st_ino, before) << "a file of our own is replaced whole";
    EXPECT_EQ(Attribute(monsters, "user.vex-test"), std::vector<uint8_t>({'k', 'e', 'p', 't'}));
}

// A file of 10-byte records, each all one byte: Rec(0xA1) is ten bytes 0xA1.
std::vector<uint8_t> Rec(uint8_t value) { return std::vector<uint8_t>(10, value); }
std::vector<uint8_t> Join(const std::vector<std::vector<uint8_t>>& parts) {
    std::vector<uint8_t> bytes;
    for (const std::vector<uint8_t>& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// The game's own write of one record: one pwrite at its place.
void WriteAsTheGame(const std::string& file, size_t at, const std::vector<uint8_t>& record) {
    // Opened without O_TRUNC or O_CREAT: the bytes outside the record stay, and a write at the
    // file's end makes it longer, as at 30 in a file of 30 bytes.
    const int fd = open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, record.data(), record.size(), static_cast<off_t>(at)), static_cast<ssize_t>(record.size()));
    close(fd);
}

// A record file that a new file cannot replace (it has a second name), so
// it is rewritten in place.
struct LinkedRecordFile {
    // dir is declared before path because path's initializer uses it, and members are made in the
    // order of their declaration.
    TestDirectory dir;
    std::string path = dir / "PLAYER.DAT";
    explicit LinkedRecordFile(const std::vector<uint8_t>& bytes) {
        dir.Write("PLAYER.DAT", bytes);
        fs::create_hard_link(path, dir / "PLAYER.LNK");
    }
};

TEST(RecordsInPlace, EachChangedRecordIsOneWriteAtItsPlaceAndTheTailOneMore) {
    const struct {
        const char* what;
        // The record's size and, where a tail follows, how many records come before it: {10, 3}
        // puts the tail at byte 30. With 0 the records run to the end of the file.
        RecordShape shape;
        std::vector<uint8_t> read, bytes;
        // In the first case records 1 and 3 differ, which gives {10, 10} and {30, 10}; in the
        // third the new tail of two bytes gives {30, 2}. A file that merely gets shorter needs no
        // write at all.
        std::vector<RecordWrite> writes;  // at, length
    } cases[] = {
        {"two records changed",
         {10, 0},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xA3), Rec(0xA4)}),
         Join({Rec(0xA0), Rec(0xB1), Rec(0xA2), Rec(0xB3), Rec(0xA4)}),
         {{10, 10}, {30, 10}}},
        {"nothing changed", {10, 0}, Join({Rec(0xA0), Rec(0xA1)}), Join({Rec(0xA0), Rec(0xA1)}), {}},
        {"a record and the tail changed",
         {10, 3},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), {1, 2, 3, 4}}),
         Join({Rec(0xA0), Rec(0xB1), Rec(0xA2), {5, 6}}),
         {{10, 10}, {30, 2}}},
        {"a record changed, the tail not",
         {10, 3},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), {1, 2}}),
         Join({Rec(0xB0), Rec(0xA1), Rec(0xA2), {1, 2}}),
         {{0, 10}}},
        {"the tail cut only",
         {10, 3},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), {1, 2}}),
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2)}),
         {}},
        {"records appended",
         {10, 0},
         Join({Rec(0xA0), Rec(0xA1)}),
         Join({Rec(0xA0), Rec(0xB1), Rec(0xB2), Rec(0xB3)}),
         {{10, 10}, {20, 10}, {30, 10}}},
        {"records dropped from the end",
         {10, 0},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xA3)}),
         Join({Rec(0xA0), Rec(0xA1)}),
         {}},
        {"bytes behind the last whole record",
         {10, 0},
         Join({Rec(0xA0), Rec(0xA1), {7, 7, 7}}),
         Join({Rec(0xA0), Rec(0xA1), {7, 7, 8}}),
         {{20, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Old and new bytes are compared with each other, without a look at a file. Changed
        // records are separate writes even side by side, as {10, 10}, {20, 10} and {30, 10} where
        // records are appended.
        EXPECT_EQ(RecordWrites(c.read, c.bytes, c.shape), c.writes);
        EXPECT_FALSE(MovesRecords(c.read, c.bytes, c.shape));
    }
}

TEST(RecordsInPlace, FewerRecordsWithAnyKeptOneChangedMoveRecords) {
    const std::vector<uint8_t> read = Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xA3)});
    // Bytes 10 to 19 go from 0xA1 to 0xA2 while the count falls from 4 to 3: fewer records and a
    // kept place changed is what counts as a move.
    EXPECT_TRUE(MovesRecords(read, Join({Rec(0xA0), Rec(0xA2), Rec(0xA3)}), {10, 0})) << "record 1 dropped";
    // Record 1 changed and the last two dropped, or records dropped from the
    // middle: the bytes cannot tell, so it counts as a move.
    EXPECT_TRUE(MovesRecords(read, Join({Rec(0xA0), Rec(0xB1)}), {10, 0}));
    EXPECT_FALSE(MovesRecords(read, Join({Rec(0xA0), Rec(0xA1)}), {10, 0})) << "dropped from the end only";
    // The count is the same here, so even four changed records are no move.
    EXPECT_FALSE(MovesRecords(read, Join({Rec(0xB0), Rec(0xB1), Rec(0xB2), Rec(0xB3)}), {10, 0}));
}

TEST(RecordsInPlace, OnlyTheChangedRecordsAreWrittenAndWhatTheGameWroteSinceStays) {
    const std::vector<uint8_t> read = Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xA3), Rec(0xA4)});
    LinkedRecordFile file(read);
    const ino_t inode = StatusOf(file.path).st_ino;
    // After the save read the file, the game wrote records 2 and 4.
    WriteAsTheGame(file.path, 20, Rec(0xC2));
    WriteAsTheGame(file.path, 40, Rec(0xC4));
    TestDirectory editor;
    // Against read, records 1 and 3 differ, so bytes 10 to 19 and 30 to 39 are written. The new
    // bytes still hold the old 0xA2 and 0xA4, and writing the file whole would wipe out the game's
    // 0xC2 and 0xC4.
    ReplaceRecordFile(editor.AsStateFolder(), file.path, read,
                      Join({Rec(0xA0), Rec(0xB1), Rec(0xA2), Rec(0xB3), Rec(0xA4)}), {10, 0});
    EXPECT_EQ(file.dir.Read("PLAYER.DAT"), Join({Rec(0xA0), Rec(0xB1), Rec(0xC2), Rec(0xB3), Rec(0xC4)}));
    EXPECT_EQ(StatusOf(file.path).st_ino, inode) << "rewritten in place";
    EXPECT_EQ(file.dir.Read("PLAYER.LNK"), file.dir.Read("PLAYER.DAT"));
    EXPECT_EQ(file.dir.Names(), std::vector<std::string>({"PLAYER.DAT", "PLAYER.LNK"}));
    EXPECT_TRUE(editor.Names().empty()) << "no journal";
}

TEST(RecordsInPlace, AppendedRecordsTheTailAndACutFollowTheRecords) {
    const struct {
        const char* what;
        RecordShape shape;
        std::vector<uint8_t> read, bytes;
    } cases[] = {
        {"three records and a tail that gets shorter",
         {10, 3},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), {1, 2, 3, 4}}),
         Join({Rec(0xA0), Rec(0xB1), Rec(0xA2), {5, 6}})},
        {"a tail that gets longer",
         {10, 3},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), {1, 2}}),
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), {1, 2, 3, 4, 5}})},
        {"records appended", {10, 0}, Join({Rec(0xA0), Rec(0xA1)}), Join({Rec(0xA0), Rec(0xB1), Rec(0xB2), Rec(0xB3)})},
        {"records dropped from the end",
         {10, 0},
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xA3)}),
         Join({Rec(0xA0), Rec(0xA1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkedRecordFile file(c.read);
        const ino_t inode = StatusOf(file.path).st_ino;
        TestDirectory editor;
        ReplaceRecordFile(editor.AsStateFolder(), file.path, c.read, c.bytes, c.shape);
        // Compared whole, so the length counts too: in the first case the file goes from 34 bytes
        // to 32, in the second from 32 to 35.
        EXPECT_EQ(file.dir.Read("PLAYER.DAT"), c.bytes);
        EXPECT_EQ(StatusOf(file.path).st_ino, inode);
        EXPECT_TRUE(editor.Names().empty()) << "no journal";
    }
}

TEST(RecordsInPlace, AChangeThatWouldMoveRecordsIsRefusedInPlaceAndNothingIsWritten) {
    const std::vector<uint8_t> read = Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xA3)});
    // Record 1 dropped: records 2 and 3 would move down over it.
    const std::vector<uint8_t> dropped = Join({Rec(0xA0), Rec(0xA2), Rec(0xA3)});
    // The second name forces the rewrite in place. There the drop has to be refused before the
    // first write, because a kill between two writes could leave 0xA2 at both places 1 and 2.
    LinkedRecordFile file(read);
    TestDirectory editor;
    try {
        ReplaceRecordFile(editor.AsStateFolder(), file.path, read, dropped, {10, 0});
        ADD_FAILURE() << "not refused";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.Number(), 95);  // ENOTSUP
        EXPECT_EQ(std::string(e.what()),
                  file.path +
                      ": the file must keep its records' places while it is rewritten in place (its folder takes no "
                      "new file), and this save drops records from the middle; nothing was written");
    }
    EXPECT_EQ(file.dir.Read("PLAYER.DAT"), read);
    EXPECT_TRUE(editor.Names().empty());
    // Where a new file can take its place, the same save goes ahead.
    TestDirectory own;
    // One name in a folder of our own: the save makes a new file and renames it over the old, so
    // moved records are not seen half done.
    own.Write("PLAYER.DAT", read);
    ReplaceRecordFile(editor.AsStateFolder(), own / "PLAYER.DAT", read, dropped, {10, 0});
    EXPECT_EQ(own.Read("PLAYER.DAT"), Join({Rec(0xA0), Rec(0xA2), Rec(0xA3)}));
}

TEST(RecordsInPlace, AFileTheGameAddedToSinceIsNeitherCutNorAppendedTo) {
    const std::vector<uint8_t> read = Join({Rec(0xA0), Rec(0xA1), Rec(0xA2)});
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        // 11 is EAGAIN on Linux: nothing is wrong with the request, but the file is not as the
        // save read it.
        int number;  // 0: saved
        // With the game's record at byte 30, a cut to 20 bytes would lose it and an append at 30
        // would overwrite it. A change of record 1 touches bytes 10 to 19 and goes through.
        std::vector<uint8_t> after;
    } cases[] = {
        {"a record dropped from the end", Join({Rec(0xA0), Rec(0xA1)}), 11,
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xC3)})},
        {"a record appended", Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xB3)}), 11,
         Join({Rec(0xA0), Rec(0xA1), Rec(0xA2), Rec(0xC3)})},
        {"a record changed", Join({Rec(0xA0), Rec(0xB1), Rec(0xA2)}), 0,
         Join({Rec(0xA0), Rec(0xB1), Rec(0xA2), Rec(0xC3)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LinkedRecordFile file(read);
        WriteAsTheGame(file.path, 30, Rec(0xC3));  // a new player, after the save read the file
        TestDirectory editor;
        EXPECT_EQ(ErrorNumberOf([&] {
                      ReplaceRecordFile(editor.AsStateFolder(), file.path, read, c.bytes, {10, 0});
                  }),
                  c.number);
        EXPECT_EQ(file.dir.Read("PLAYER.DAT"), c.after);
    }
}

TEST(RecordsInPlace, AFailedWritePutsBackWhatTheSaveWroteAndNothingElse) {
    const std::vector<uint8_t> read = Join({Rec(0xA0), Rec(0xA1)});
    LinkedRecordFile file(read);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Over the limit the system sends SIGXFSZ, which would end the test program; ignored, it lets
    // the write fail with EFBIG instead.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The file has 20 bytes: 0xB0 goes over record 0, 0xB2 fills bytes 20 to 29, and 0xB3 at 30
    // fails. Both writes then have to be undone, the second by cutting the file back to 20.
    small.rlim_cur = 30;  // room for one record appended of the two
    setrlimit(RLIMIT_FSIZE, &small);
    TestDirectory editor;
    std::string text;
    try {
        ReplaceRecordFile(editor.AsStateFolder(), file.path, read, Join({Rec(0xB0), Rec(0xA1), Rec(0xB2), Rec(0xB3)}),
                          {10, 0});
    } catch (const RunTimeError& e) {
        text = e.what();
    }
    // Restored before the checks, because the limit holds for the whole process and would hit
    // other writes too.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(text, file.path + ": write failed in place (" + std::strerror(EFBIG) + ")");
    EXPECT_EQ(file.dir.Read("PLAYER.DAT"), Join({Rec(0xA0), Rec(0xA1)}));
}

// What one part (512 bytes) of a file holds: Part(0x22) is 512 bytes 0x22.
std::vector<uint8_t> Part(uint8_t value, size_t size = 512) { return std::vector<uint8_t>(size, value); }

TEST(RewriteJournal, AJournalHoldsTheFilesOldBytesAndItsNewOnes) {
    TestDirectory lord;
    TestDirectory editor;
    lord.Write("LORDTXT.DAT", kOld);
    struct stat status {};
    stat((lord / "LORDTXT.DAT").c_str(), &status);
    int error = 0;
    std::optional<RewriteJournal> running =
        RewriteJournal::Begin(editor.AsStateFolder(), lord / "LORDTXT.DAT", status, kOld, kNew, error);
    ASSERT_TRUE(running);
    ASSERT_EQ(editor.Names().size(), 1u);
    const std::vector<uint8_t> bytes = editor.Read(editor.Names()[0]);
    const std::string path = lord / "LORDTXT.DAT";
    const auto number = [](uint64_t value) {
        std::vector<uint8_t> out(8);
        for (size_t i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
        return out;
    };
    // The path and both contents stand behind their lengths, so each can be cut out without a
    // separator: 32 bytes up to the path, then 8 and 5 for the old bytes, 8 and 3 for the new.
    const std::vector<uint8_t> expected = Join({{'V', 'E', 'X', 'R', 'W', 'J', '2', '\n'},
                                                number(status.st_dev),
                                                number(status.st_ino),
                                                number(path.size()),
                                                {path.begin(), path.end()},
                                                {5, 0, 0, 0, 0, 0, 0, 0},
                                                {1, 2, 3, 4, 5},
                                                {3, 0, 0, 0, 0, 0, 0, 0},
                                                {9, 8, 7}});
    ASSERT_EQ(bytes.size(), expected.size() + 8) << "and the checksum";
    // The checksum is left out here; its eight bytes count for the size alone.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end() - 8), expected);
    // End takes the journal away, which marks the save as done: a later start then finds nothing
    // to finish.
    running->End();
    EXPECT_TRUE(editor.Names().empty());
}

TEST(RewriteJournal, AnInterruptedRewriteIsFinishedAtTheNextStart) {
    const struct {
        const char* what;
        // left is what the kill leaves: new bytes up to some point, then the old ones. The old
        // content has 1000 bytes and the longer new one 1500, so after two parts the file has
        // 1024. In the last case the 600 new bytes are written, and 400 old ones are still to be
        // cut.
        std::vector<uint8_t> original, replacement, left;
    } cases[] = {
        {"killed before the first write", Join({Part(0x11), Part(0x11, 488)}),
         Join({Part(0x22), Part(0x22), Part(0x22, 476)}), Join({Part(0x11), Part(0x11, 488)})},
        {"killed after the first part", Join({Part(0x11), Part(0x11, 488)}),
         Join({Part(0x22), Part(0x22), Part(0x22, 476)}), Join({Part(0x22), Part(0x11, 488)})},
        {"killed after two parts, the file longer", Join({Part(0x11), Part(0x11, 488)}),
         Join({Part(0x22), Part(0x22), Part(0x22, 476)}), Join({Part(0x22), Part(0x22)})},
        {"killed before the flush", Join({Part(0x11), Part(0x11, 488)}),
         Join({Part(0x22), Part(0x22), Part(0x22, 476)}), Join({Part(0x22), Part(0x22), Part(0x22, 476)})},
        {"killed before a shorter file was cut", Join({Part(0x11), Part(0x11, 488)}), Part(0x33, 600),
         Join({Part(0x33), Part(0x33, 88), Part(0x11, 400)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDirectory lord;
        TestDirectory editor;
        lord.Write("LORDTXT.DAT", c.original);
        // The file and the journal are left as by a killed save; the next two checks make sure of
        // that before the start is tried.
        LeaveInterruptedRewrite(editor.AsStateFolder(), lord / "LORDTXT.DAT", c.original, c.replacement, c.left);
        ASSERT_EQ(lord.Read("LORDTXT.DAT"), c.left);
        ASSERT_EQ(editor.Names().size(), 1u);
        EXPECT_EQ(AtStart(editor, lord),
                  std::vector<std::string>({lord / "LORDTXT.DAT" + ": a save was interrupted; it is finished now."}));
        EXPECT_EQ(lord.Read("LORDTXT.DAT"), c.replacement);
        EXPECT_TRUE(editor.Names().empty());
        EXPECT_TRUE(AtStart(editor, lord).empty()) << "told once";
    }
}

TEST(RewriteJournal, ARewriteTheGameWroteOverSinceIsLeftAsItIsAndNamed) {
    const std::vector<uint8_t> original = Join({Part(0x11), Part(0x11, 488)});
    const std::vector<uint8_t> longer = Join({Part(0x22), Part(0x22), Part(0x22, 476)});
    const struct {
        const char* what;
        // The bytes 0x55 are the game's. With them, or with the file cut to 100 bytes, the content
        // is no longer new bytes followed by the old ones, so finishing the save could wipe out
        // what the game did.
        std::vector<uint8_t> replacement, left;
    } cases[] = {
        {"the game wrote a record where the old bytes were", longer,
         Join({Part(0x11), Part(0x11, 100), Part(0x55, 10), Part(0x11, 378)})},
        {"the game wrote a record where the save had written", longer,
         Join({Part(0x22, 100), Part(0x55, 10), Part(0x22, 402), Part(0x11, 488)})},
        {"the game wrote a record across the save's last write", longer,
         Join({Part(0x22, 500), Part(0x55, 24), Part(0x11, 476)})},
        {"the game appended behind the old bytes", longer, Join({Part(0x11), Part(0x11, 488), Part(0x55, 10)})},
        {"the game appended behind both", Part(0x33, 600), Join({Part(0x11), Part(0x11, 488), Part(0x55, 10)})},
        {"the game cut the file", longer, Part(0x11, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDirectory lord;
        TestDirectory editor;
        lord.Write("LORDTXT.DAT", original);
        LeaveInterruptedRewrite(editor.AsStateFolder(), lord / "LORDTXT.DAT", original, c.replacement, c.left);
        ASSERT_EQ(editor.Names().size(), 1u);
        const std::string journal = editor.Names()[0];
        ASSERT_TRUE(journal.ends_with(".journal"));
        // ".journal" has eight characters, hence the 8; the rest of the name stays, so the kept
        // file can be matched to its journal.
        const std::string kept = journal.substr(0, journal.size() - 8) + ".kept";
        // Read before the start, because the start gives the journal its new name; the kept file
        // must hold the same bytes, the save's among them.
        const std::vector<uint8_t> journalBytes = editor.Read(journal);
        EXPECT_EQ(AtStart(editor, lord),
                  std::vector<std::string>({lord / "LORDTXT.DAT" +
                                            ": a save was interrupted and the game wrote the file since; it is left "
                                            "as it is, the save's bytes kept in " +
                                            editor / kept + "."}));
        EXPECT_EQ(lord.Read("LORDTXT.DAT"), c.left);
        EXPECT_EQ(editor.Names(), std::vector<std::string>({kept}));
        EXPECT_EQ(editor.Read(kept), journalBytes);
        EXPECT_TRUE(AtStart(editor, lord).empty()) << "told once";
    }
}

TEST(RewriteJournal, VexCfgIsFinishedFirstAndLeftWhereAnotherProgramWroteItSince) {
    TestDirectory lord;
    TestDirectory folder;  // the editor's, holding VEX.CFG
    const std::string config = folder / "VEX.CFG";
    const std::vector<uint8_t> original = Part(0x11, 700);
    const std::vector<uint8_t> replacement = Part(0x22, 700);
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written since" : "as the kill left it");
        TestDirectory state;
        folder.Write("VEX.CFG", original);
        lord.Write("LORDTXT.DAT", original);
        // This journal is left first, so that VEX.CFG coming first below is not due to the order
        // in which they were made.
        LeaveInterruptedRewrite(state.AsStateFolder(), lord / "LORDTXT.DAT", original, replacement,
                                Join({Part(0x22), Part(0x11, 188)}));
        ASSERT_EQ(state.Names().size(), 1u);
        const std::string menuJournal = state.Names()[0];
        // In both runs the first 512 bytes are new; the last 188 are the old ones or, in the
        // second run, 0x33, which is neither old nor new.
        const std::vector<uint8_t> left =
            written ? Join({Part(0x22), Part(0x33, 188)}) : Join({Part(0x22), Part(0x11, 188)});
        LeaveInterruptedRewrite(state.AsStateFolder(), config, original, replacement, left);
        ASSERT_EQ(state.Names().size(), 2u);
        // Either journal may come first in the list, so VEX.CFG's is the one that is not
        // menuJournal.
        const std::string configJournal = state.Names()[state.Names()[0] == menuJournal ? 1 : 0];
        const std::string kept = configJournal.substr(0, configJournal.size() - 8) + ".kept";
        // The check inside the function counts for nothing if it is not called, so the call itself
        // is recorded.
        bool lordAsked = false;
        const std::vector<std::string> told = FinishInterruptedRewrites(state.AsStateFolder(), config, [&] {
            // VEX.CFG is whole by the time its LORD folder is asked for.
            lordAsked = true;
            EXPECT_EQ(folder.Read("VEX.CFG"), written ? left : replacement);
            return lord.Path();
        });
        EXPECT_TRUE(lordAsked);
        const std::string configLine =
            written ? config +
                          ": a save was interrupted and another program wrote the file since; it is left as it is, "
                          "the save's bytes kept in " +
                          state / kept + "."
                    : config + ": a save was interrupted; it is finished now.";
        EXPECT_EQ(told, std::vector<std::string>(
                            {configLine, lord / "LORDTXT.DAT" + ": a save was interrupted; it is finished now."}));
        EXPECT_EQ(folder.Read("VEX.CFG"), written ? left : replacement);
        // Finished in both runs: a VEX.CFG that is left alone does not hold up the other file.
        EXPECT_EQ(lord.Read("LORDTXT.DAT"), replacement);
    }
}

TEST(RewriteJournal, ARunningSaveAndAJournalCutShortAreLeftAlone) {
    TestDirectory lord;
    TestDirectory editor;
    lord.Write("LENEMY.DAT", kOld);
    struct stat status {};
    stat((lord / "LENEMY.DAT").c_str(), &status);
    int error = 0;
    // This save stays open in the running test, so its journal belongs to a process that is still
    // alive.
    std::optional<RewriteJournal> running =
        RewriteJournal::Begin(editor.AsStateFolder(), lord / "LENEMY.DAT", status, kOld, kNew, error);
    ASSERT_TRUE(running);
    lord.Write("LENEMY.DAT", {9, 8, 7, 4, 5});  // the save at work
    // The file is half written and a journal lies there, yet nothing is done or told, because
    // finishing it would get in the way of the running save.
    EXPECT_TRUE(AtStart(editor, lord).empty());
    EXPECT_EQ(lord.Read("LENEMY.DAT"), std::vector<uint8_t>({9, 8, 7, 4, 5}));
    // A journal that a kill cut short: its file was never touched.
    const std::string journal = editor.Names().front();
    // Copied before End removes the journal, to write shorter pieces of it back under the same
    // name.
    std::vector<uint8_t> bytes = editor.Read(journal);
    running->End();
    lord.Write("LENEMY.DAT", kOld);
    // Cuts inside the leading mark, at nothing at all and inside the checksum at the end.
    for (const size_t cut : {size_t{3}, size_t{0}, bytes.size() - 3}) {
        SCOPED_TRACE(cut);
        editor.Write(journal, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
        // A journal is whole before its file is written, so a short one means there is nothing to
        // finish: it is removed and no line is told.
        EXPECT_TRUE(AtStart(editor, lord).empty());
        EXPECT_EQ(lord.Read("LENEMY.DAT"), kOld);
        EXPECT_TRUE(editor.Names().empty());
    }
}

TEST(RewriteJournal, AFileThatIsNoLongerTheOneRewrittenIsLeftAndTheSavesBytesKept) {
    TestDirectory lord;
    TestDirectory editor;
    lord.Write("PLAYER.DAT", kOld);
    LeaveInterruptedRewrite(editor.AsStateFolder(), lord / "PLAYER.DAT", kOld, kNew, {9, 8, 7, 4, 5});
    const std::string journal = editor.Names()[0];
    const std::string kept = journal.substr(0, journal.size() - 8) + ".kept";
    // The old file is moved, not removed: as long as it exists its inode cannot be given to the
    // new one, so the two surely differ in identity.
    fs::rename(lord / "PLAYER.DAT", lord / "PLAYER.OLD");
    // The bytes equal the journal's old ones and would pass for a save killed before its first
    // write; the identity is what tells.
    lord.Write("PLAYER.DAT", kOld);  // another file since
    EXPECT_EQ(AtStart(editor, lord),
              std::vector<std::string>({lord / "PLAYER.DAT" +
                                        ": a save was interrupted and the file is no longer the one it was writing; "
                                        "it is left as it is, the save's bytes kept in " +
                                        editor / kept + "."}));
    EXPECT_EQ(lord.Read("PLAYER.DAT"), kOld);
    EXPECT_EQ(lord.Read("PLAYER.OLD"), std::vector<uint8_t>({9, 8, 7, 4, 5}));
    EXPECT_EQ(editor.Names(), std::vector<std::string>({kept}));
    EXPECT_TRUE(AtStart(editor, lord).empty());
}

// A journal an earlier VEX left, of its format 1: "VEXRWJ1\n", device, inode,
// the path and the file's old bytes, each number 8 bytes little-endian, a checksum.
std::vector<uint8_t> Format1Journal(const std::string& path, const std::vector<uint8_t>& original) {
    // Device 1 and inode 2, then the path's length in a single byte with seven zeros after it, so
    // the path must be shorter than 256 bytes; the same goes for original. The path starts at byte
    // 32.
    std::vector<uint8_t> bytes = {'V', 'E', 'X',  'R', 'W',
                                  'J', '1', '\n', 1,   0,
                                  0,   0,   0,    0,   0,
                                  0,   2,   0,    0,   0,
                                  0,   0,   0,    0,   static_cast<uint8_t>(path.size()),
                                  0,   0,   0,    0,   0,
                                  0,   0};
    bytes.insert(bytes.end(), path.begin(), path.end());
    bytes.insert(bytes.end(), {static_cast<uint8_t>(original.size()), 0, 0, 0, 0, 0, 0, 0});
    bytes.insert(bytes.end(), original.begin(), original.end());
    bytes.insert(bytes.end(), {0xEF, 0xBE, 0xAD, 0xDE, 0xEF, 0xBE, 0xAD, 0xDE});
    return bytes;
}

TEST(RewriteJournal, AJournalOfAnotherFormatIsNamedAndSetAsideNeverApplied) {
    TestDirectory lord;
    const std::string player = lord / "PLAYER.DAT";
    const std::vector<uint8_t> whole = Format1Journal(player, kOld);
    const struct {
        const char* what;
        std::vector<uint8_t> journal;
        std::string line;  // after the journal's or the file's path, before where it is kept
        // True where the path can be read from the journal: cut 3 bytes behind the path it is
        // still there, cut at 20 it is not, as it starts at 32. Then the line names the journal
        // instead.
        bool namesTheFile;
    } cases[] = {
        {"an earlier VEX's whole journal", whole,
         ": a save by an earlier VEX was interrupted; its journal (the file's bytes before that save) is of an older "
         "format, which this VEX never applies: the file is left as it is, the journal kept in ",
         true},
        {"an earlier VEX's journal cut short after its path",
         std::vector<uint8_t>(whole.begin(), whole.begin() + 32 + static_cast<std::ptrdiff_t>(player.size()) + 3),
         ": a save by an earlier VEX was interrupted; its journal (the file's bytes before that save) is of an older "
         "format, which this VEX never applies: the file is left as it is, the journal kept in ",
         true},
        {"an earlier VEX's journal cut short in its header", std::vector<uint8_t>(whole.begin(), whole.begin() + 20),
         ": a journal of an earlier VEX's older format, which this VEX never applies; it is kept in ", false},
        {"a later format",
         {'V', 'E', 'X', 'R', 'W', 'J', '3', '\n', 1, 2, 3},
         ": a journal of no format this VEX knows; never applied, it is kept in ",
         false},
        {"no journal's format",
         {'h', 'e', 'l', 'l', 'o', '\n'},
         ": a journal of no format this VEX knows; never applied, it is kept in ",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDirectory editor;
        // Differs from kOld, the old bytes in the journal, so putting those back would show.
        const std::vector<uint8_t> torn = {9, 8, 7, 4, 5};
        lord.Write("PLAYER.DAT", torn);
        editor.Write(".vex-rewrite-bbs.4711.00ff.journal", c.journal);
        const std::string journal = editor / ".vex-rewrite-bbs.4711.00ff.journal";
        const std::string kept = editor / ".vex-rewrite-bbs.4711.00ff.kept";
        EXPECT_EQ(AtStart(editor, lord),
                  std::vector<std::string>({(c.namesTheFile ? player : journal) + c.line + kept + "."}));
        EXPECT_EQ(lord.Read("PLAYER.DAT"), torn);
        EXPECT_EQ(editor.Names(), std::vector<std::string>({".vex-rewrite-bbs.4711.00ff.kept"}));
        EXPECT_EQ(editor.Read(".vex-rewrite-bbs.4711.00ff.kept"), c.journal);
        EXPECT_TRUE(AtStart(editor, lord).empty()) << "told once";
    }
}

std::string ThisHost() {
    // One byte less than the buffer is offered, so a zero stays at the end even where a long name
    // is cut.
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    std::string host(name);
    // Dots separate the parts of a temporary's name, so those in the host name become dashes:
    // bbs.local gives bbs-local. The result has to match the names that ReplaceFile looks for.
    for (char& c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-')) c = '-';
    return host;
}

pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    // Waited for, so the child is not left as a zombie, whose number would still be in use.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(ScratchFiles, OnlyOurOwnAbandonedTemporariesAreRemoved) {
    TestDirectory dir;
    dir.Write("PLAYER.DAT", kOld);
    const std::string host = ThisHost();
    const std::string ended = std::to_string(EndedProcess());
    // The parent process outlives the test, so its number stands for a save still running.
    const std::string running = std::to_string(getppid());
    const std::string ours = ".PLAYER.DAT." + host + "." + ended + ".00ff.tmp";
    const std::string runningSave = ".PLAYER.DAT." + host + "." + running + ".00ff.tmp";
    // A number from another host says nothing about processes here, so age decides: this one is
    // new and stays, oldOtherHost is two days old and goes.
    const std::string otherHost = ".PLAYER.DAT.elsewhere." + ended + ".00ff.tmp";
    const std::string otherUser = ".PLAYER.DAT." + host + "." + ended + ".0aaa.tmp";
    const std::string oldOtherHost = ".PLAYER.DAT.elsewhere." + ended + ".0bbb.tmp";
    // A directory under such a name is not a temporary file and stays.
    const std::string directory = ".PLAYER.DAT." + host + "." + ended + ".0ccc.tmp";
    for (const std::string& name : {ours, runningSave, otherHost, otherUser, oldOtherHost}) dir.Write(name, kOld);
    dir.MakeDirectory(directory);
    if (geteuid() == 0) {
        // Giving a file away needs root. Without it otherUser is one more abandoned file of ours
        // and is removed, so left below does not list it.
        ASSERT_EQ(chown((dir / otherUser).c_str(), 4321, 4321), 0);
    }
    const struct timespec twoDaysAgo[2] = {{time(nullptr) - 2 * 86400, 0}, {time(nullptr) - 2 * 86400, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / oldOtherHost).c_str(), twoDaysAgo, 0), 0);
    ReplaceFile(Editor(), dir / "PLAYER.DAT", kNew);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kNew);
    std::vector<std::string> left = {"PLAYER.DAT", runningSave, otherHost, directory};
    if (geteuid() == 0) left.push_back(otherUser);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(dir.Names(), left);
}

TEST(MailAppend, AFailedAppendTakesOutOnlyItsOwnBytesAndNoEmptyFileStays) {
    TestDirectory dir;
    dir.Write("mail0.dat", kOld);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Limits the size of files for one step. step must catch what it expects to be thrown, or the
    // old limit would not be put back.
    const auto withLimit = [&](rlim_t limit, const std::function<void()>& step) {
        rlimit small = saved;
        small.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &small);
        step();
        setrlimit(RLIMIT_FSIZE, &saved);
    };
    // Room for one byte of three: the rest fails with the real reason.
    std::string text;
    // The file has 5 bytes and may have 6: one new byte gets in, the next does not, and the append
    // has to take that one out again.
    withLimit(kOld.size() + 1, [&] {
        try {
            AppendFile(dir / "mail0.dat", kNew);
        } catch (const RunTimeError& e) {
            text = e.what();
        }
    });
    EXPECT_EQ(text, dir / "mail0.dat" + ": write failed (" + std::strerror(EFBIG) + ")");
    EXPECT_EQ(dir.Read("mail0.dat"), kOld);
    // A new mail file that could take nothing is not left behind empty.
    withLimit(0, [&] { EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / "mail1.dat", kNew); }), kErrorWrite); });
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"mail0.dat"}));
}

TEST(MailAppend, WaitsForAnotherWritersLockAndGivesUpCleanly) {
    TestDirectory dir;
    dir.Write("mail0.dat", kOld);
    // Carries one byte from the child once it has the lock; without it the append might come first
    // and go through.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = open((dir / "mail0.dat").c_str(), O_WRONLY);
        flock(fd, LOCK_EX);
        char go = 1;
        if (write(ready[1], &go, 1) != 1) _exit(1);
        // Longer than AppendFile waits, and an end in sight should the test stop early.
        sleep(30);
        _exit(0);
    }
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / "mail0.dat", kNew); }), EAGAIN);
    EXPECT_EQ(dir.Read("mail0.dat"), kOld);
    kill(holder, SIGKILL);
    // The system drops the lock when the holder's file is closed; once the child is reaped that
    // has happened, and the next append gets through.
    waitpid(holder, nullptr, 0);
    AppendFile(dir / "mail0.dat", kNew);
    EXPECT_EQ(dir.Read("mail0.dat"), std::vector<uint8_t>({1, 2, 3, 4, 5, 9, 8, 7}));
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
