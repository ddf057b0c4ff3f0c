/*
 * Runs the reading, comparing, replacing and appending functions against real files in a fresh
 * directory per test, using real mode bits, owners, FIFOs and size limits to bring about the
 * failures. Most tests compare the error number or message an action ends with, 0 meaning no
 * error, and then look at the bytes, modes and names left in the folder. Replaces get their state
 * folder separately, from Editor() or from the helper that switches user, so a name left behind in
 * the tested folder shows up in dir.Names(). Inode numbers tell a rewrite in place from a new file
 * put under the old name.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "files/FileIo.h"
#include "files/FileReplace.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestDirectory.h"

namespace {

// The mask drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes
// 0644. If stat fails, the zeroed struct makes the result 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The two differ in length as well as content. A rewrite in place that forgot to cut the file
// would leave 9, 8, 7, 4, 5 and so fail the comparison with kNew.
const std::vector<uint8_t> kOld = {1, 2, 3, 4, 5};
const std::vector<uint8_t> kNew = {9, 8, 7};

// A rewrite in place keeps the inode number, while a new file renamed over the old one brings its
// own.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_ino;
}

// The message of the run-time error an action ends with.
std::string ErrorTextOf(const std::function<void()>& action) {
    // An action that ends normally gives the empty string. Only RunTimeError is caught; another
    // exception passes through to the caller.
    try {
        action();
    } catch (const RunTimeError& e) {
        return e.what();
    }
    return "";
}

// Runs action as a sysop whose LORD folder belongs to another user: the
// folder's files open to all may be written, but no name added to it. As an
// unprivileged user when the tests run as root, otherwise with the folder
// made read-only. Returns what action returns, in the low eight bits.
// Where the saves keep their journals: the editor's own folder, apart from
// the folders the tests write in.
const StateFolder& Editor() {
    // Both objects are built on the first call and last until the program ends. The directory must
    // be declared first, because the state folder is made from it and statics are destroyed in
    // reverse order.
    static const TestDirectory editor;
    static const StateFolder state = editor.AsStateFolder();
    return state;
}

// The number is all that comes back, so actions reduce their findings to a small int, with 0 for
// success. As root the action gets its state folder from AsOtherUser, otherwise from Editor().
int InFolderTakingNoNewFile(const TestDirectory& dir, const std::function<int(const StateFolder&)>& action) {
    const bool root = geteuid() == 0;
    // Root is not held back by mode bits, so for root the folder stays 0755 and the other user is
    // the one who lacks write permission. An ordinary user loses their own write permission
    // through 0555.
    chmod(dir.Path().c_str(), root ? 0755 : 0555);
    const int result = root ? AsOtherUser(action) : action(Editor());
    // Without its write permission back, an unprivileged owner could not remove the files in the
    // folder afterwards.
    chmod(dir.Path().c_str(), 0700);
    return result;
}

// The file is stored as "Rec.dat" and asked for in other spellings, so the lookup has to ignore
// case. A prefix of 3 or 5 bytes can be had from the five stored; 6 is an error and not a short
// result.
TEST(FileRead, PrefixNeedsTheWholeRecordAndIgnoresTheRest) {
    TestDirectory dir;
    dir.Write("Rec.dat", kOld);
    EXPECT_EQ(ReadFilePrefix(dir / "REC.DAT", 3), std::vector<uint8_t>({1, 2, 3}));
    EXPECT_EQ(ReadFilePrefix(dir / "rec.dat", 5), kOld);
    EXPECT_EQ(ReadWholeFile(dir / "REC.DAT", 5), kOld);
    EXPECT_EQ(ErrorNumberOf([&] { ReadFilePrefix(dir / "REC.DAT", 6); }), kErrorReadPastEnd);
    EXPECT_EQ(ErrorNumberOf([&] { ReadFilePrefix(dir / "MISSING.DAT", 1); }), ENOENT);
    EXPECT_EQ(ErrorNumberOf([&] { ReadWholeFile(dir / "MISSING.DAT", 5); }), ENOENT);
}

TEST(FileRead, OnlyARegularFileIsReadAndNothingWaitsForAWriter) {
    TestDirectory dir;
    dir.MakeDirectory("ADIR");
    // Nothing ever writes to this FIFO, so a read that opened it in the ordinary blocking way
    // would hang the test.
    ASSERT_EQ(mkfifo((dir / "FIFO").c_str(), 0666), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "ZERO");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, (dir / "SOCKET").c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        const char* name;
        int number;
        const char* what;
    } cases[] = {
        {"ADIR", EISDIR, "is a directory"},
        {"FIFO", EINVAL, "is a FIFO (named pipe)"},
        {"ZERO", EINVAL, "is a character device"},
    };
    // ZERO is a symbolic link, yet the message names a character device: the type that counts is
    // that of the link's target. Reading /dev/zero would never reach an end.
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorNumberOf([&] { ReadWholeFile(dir / c.name, 1000); }), c.number) << c.name;
        EXPECT_EQ(ErrorNumberOf([&] { ReadFilePrefix(dir / c.name, 10); }), c.number) << c.name;
        EXPECT_EQ(ErrorTextOf([&] { ReadWholeFile(dir / c.name, 1000); }),
                  dir / c.name + ": " + c.what + ", not a regular file");
    }
    // A socket cannot even be opened as a file.
    EXPECT_EQ(ErrorNumberOf([&] { ReadWholeFile(dir / "SOCKET", 1000); }), ENXIO);
    close(listener);
}

TEST(FileRead, AFileBeyondItsFormatsLimitIsRefusedUnread) {
    TestDirectory dir;
    dir.Write("PLAYER.DAT", {});
    // truncate sets the length without writing data: 100 << 20 is 104857600, against a limit of 1
    // << 20, or 1048576. Both numbers appear in the message below.
    ASSERT_EQ(truncate((dir / "PLAYER.DAT").c_str(), 100 << 20), 0);  // 100 MB, sparse
    EXPECT_EQ(ErrorNumberOf([&] { ReadWholeFile(dir / "PLAYER.DAT", 1 << 20); }), EFBIG);
    EXPECT_EQ(ErrorTextOf([&] { ReadWholeFile(dir / "PLAYER.DAT", 1 << 20); }),
              dir / "PLAYER.DAT" + ": holds 104857600 bytes, more than the 1048576 its format can use");
    // The limit is inclusive: five bytes pass with a limit of 5 and are refused with a limit of 4.
    dir.Write("EXACT.DAT", kOld);
    EXPECT_EQ(ReadWholeFile(dir / "EXACT.DAT", kOld.size()), kOld);
    EXPECT_EQ(ErrorNumberOf([&] { ReadWholeFile(dir / "EXACT.DAT", kOld.size() - 1); }), EFBIG);
}

// The near misses are a different last byte at equal length and a sixth byte after five equal
// ones. A missing file and a directory give false without an error, even when the expected content
// is empty.
TEST(FileStillHolds, OnlyTheBytesThatWereReadCount) {
    TestDirectory dir;
    dir.Write("PLAYER.DAT", kOld);
    EXPECT_TRUE(FileStillHolds(dir / "player.dat", kOld));
    EXPECT_FALSE(FileStillHolds(dir / "PLAYER.DAT", kNew));
    EXPECT_FALSE(FileStillHolds(dir / "PLAYER.DAT", {1, 2, 3, 4, 6}));
    EXPECT_FALSE(FileStillHolds(dir / "PLAYER.DAT", {1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(FileStillHolds(dir / "GONE.DAT", kOld));
    dir.MakeDirectory("ADIR");
    EXPECT_FALSE(FileStillHolds(dir / "ADIR", {}));
}

TEST(FileReplace, KeepsThePermissionsAndLeavesNoTemporaryFile) {
    // Mode 0200 lets the owner write but not read, so being unreadable must not stop a replace.
    // The request says player.dat, and the single name left shows that the existing spelling is
    // kept.
    for (mode_t mode : {0600, 0640, 0644, 0755, 0200}) {
        TestDirectory dir;
        dir.Write("PLAYER.DAT", kOld);
        chmod((dir / "PLAYER.DAT").c_str(), mode);
        ReplaceFile(Editor(), dir / "player.dat", kNew);
        EXPECT_EQ(dir.Read("PLAYER.DAT"), kNew) << std::oct << mode;
        EXPECT_EQ(ModeOf(dir / "PLAYER.DAT"), mode) << std::oct << mode;
        EXPECT_EQ(dir.Names(), std::vector<std::string>({"PLAYER.DAT"})) << std::oct << mode;
    }
}

TEST(FileReplace, KeepsOwnerAndGroupWherePermitted) {
    if (geteuid() != 0) GTEST_SKIP() << "only a privileged process may give a file away";
    TestDirectory dir;
    dir.Write("LENEMY.DAT", kOld);
    // Owner and group get different numbers, so mixing them up would be noticed.
    ASSERT_EQ(chown((dir / "LENEMY.DAT").c_str(), 4321, 4322), 0);
    ReplaceFile(Editor(), dir / "LENEMY.DAT", kNew);
    struct stat st {};
    ASSERT_EQ(stat((dir / "LENEMY.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

TEST(FileReplace, CreatesAMissingFileWithTheSpeltName) {
    TestDirectory dir;
    ReplaceFile(Editor(), dir / "VEX.CFG", kNew);
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"VEX.CFG"}));
    EXPECT_EQ(dir.Read("VEX.CFG"), kNew);
}

// Renaming over a file needs write permission on the folder, not on the file, and root passes
// either check. EACCES for a 0444 file therefore has to come from looking at the file itself.
TEST(FileReplace, AFailureLeavesTheOriginalAsItWas) {
    TestDirectory dir;
    dir.Write("READONLY.DAT", kOld);
    chmod((dir / "READONLY.DAT").c_str(), 0444);
    dir.MakeDirectory("ADIR");
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"READONLY.DAT", EACCES},
        {"ADIR", EISDIR},
        {"NODIR/NEW.DAT", ENOENT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorNumberOf([&] { ReplaceFile(Editor(), dir / c.name, kNew); }), c.number) << c.name;
    }
    EXPECT_EQ(dir.Read("READONLY.DAT"), kOld);
    EXPECT_EQ(ModeOf(dir / "READONLY.DAT"), 0444u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ADIR"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"ADIR", "READONLY.DAT"}));
}

// An empty optional means that the save may go ahead, which includes a file that does not exist
// yet in a folder that does.
TEST(FileReplace, WhyCannotSaveNamesWhatAReplaceWouldRefuse) {
    TestDirectory dir;
    dir.Write("READONLY.DAT", kOld);
    chmod((dir / "READONLY.DAT").c_str(), 0444);
    dir.Write("PLAYER.DAT", kOld);
    const struct {
        const char* name;
        std::optional<std::string> why;
    } cases[] = {
        {"player.dat", std::nullopt},
        {"NEW.DAT", std::nullopt},
        {"READONLY.DAT", "is read-only"},
        {"NODIR/NEW.DAT", "is in a missing folder"},
    };
    for (const auto& c : cases) EXPECT_EQ(WhyCannotSave(dir / c.name), c.why) << c.name;
}

TEST(FileReplace, AWritableFileInAFolderThatTakesNoNewFileIsRewrittenInPlace) {
    TestDirectory dir;
    dir.Write("PLAYER.DAT", kOld);
    dir.Write("LORDTXT.DAT", kOld);
    for (const char* name : {"PLAYER.DAT", "LORDTXT.DAT"}) chmod((dir / name).c_str(), 0666);
    const ino_t player = InodeOf(dir / "PLAYER.DAT");
    const ino_t menu = InodeOf(dir / "LORDTXT.DAT");
    EXPECT_EQ(InFolderTakingNoNewFile(dir,
                                      [&](const StateFolder& editor) {
                                          return ErrorNumberOf([&] {
                                              ReplaceFile(editor, dir / "player.dat", kNew);
                                              ReplaceFile(editor, dir / "LORDTXT.DAT", kNew);
                                          });
                                      }),
              0);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kNew);
    EXPECT_EQ(dir.Read("LORDTXT.DAT"), kNew);
    // Unchanged inode numbers show that the bytes went into the existing files.
    EXPECT_EQ(InodeOf(dir / "PLAYER.DAT"), player);
    EXPECT_EQ(InodeOf(dir / "LORDTXT.DAT"), menu);
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"LORDTXT.DAT", "PLAYER.DAT"}));
}

TEST(FileReplace, AFailedRewriteInPlaceWritesTheOriginalBack) {
    TestDirectory dir;
    dir.Write("PLAYER.DAT", kOld);
    chmod((dir / "PLAYER.DAT").c_str(), 0666);
    const std::vector<uint8_t> longer(12, 0x55);
    // The file may not grow past 8 bytes: the new version stops part-way.
    const int number = InFolderTakingNoNewFile(dir, [&](const StateFolder& editor) {
        // The original's 5 bytes fit under the limit of 8 and can be written back, while the 12
        // new ones cannot all be stored. SIGXFSZ has to be ignored first, since by default it ends
        // the process; ignored, it leaves write to fail with an error.
        rlimit small{8, 8};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const std::string text = ErrorTextOf([&] { ReplaceFile(editor, dir / "PLAYER.DAT", longer); });
        // Only an int leaves the action, so the message is checked here: kErrorWrite stands for
        // the expected beginning, 1 for another text or none.
        return text.starts_with(dir / "PLAYER.DAT: write failed in place") ? kErrorWrite : 1;
    });
    EXPECT_EQ(number, kErrorWrite);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kOld);
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"PLAYER.DAT"}));
}

TEST(FileReplace, WhyCannotSaveInAFolderThatTakesNoNewFile) {
    TestDirectory dir;
    dir.Write("OPEN.DAT", kOld);
    chmod((dir / "OPEN.DAT").c_str(), 0666);
    dir.Write("SHUT.DAT", kOld);
    // As root the file keeps its owner's write bit, and the other user is refused for not being
    // the owner. Otherwise it has no write bit at all, which gives the other wording below.
    chmod((dir / "SHUT.DAT").c_str(), geteuid() == 0 ? 0644 : 0444);
    const struct {
        const char* name;
        std::optional<std::string> why;
    } cases[] = {
        {"OPEN.DAT", std::nullopt},  // rewritten in place
        {"NEW.DAT", "is in a write-protected folder"},
        {"SHUT.DAT", geteuid() == 0 ? "may not be written by this user" : "is read-only"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InFolderTakingNoNewFile(
                      dir, [&](const StateFolder&) { return WhyCannotSave(dir / c.name) == c.why ? 0 : 1; }),
                  0)
            << c.name;
    }
}

TEST(FileAppend, AddsToTheEndAndCreatesWhenMissing) {
    TestDirectory dir;
    AppendFile(dir / "MAIL1.DAT", kOld);
    dir.Write("mail2.dat", kOld);
    // MAIL2.DAT must find the existing mail2.dat and add to it, not create a second file beside
    // it.
    AppendFile(dir / "MAIL2.DAT", kNew);
    EXPECT_EQ(dir.Read("MAIL1.DAT"), kOld);
    EXPECT_EQ(dir.Read("mail2.dat"), std::vector<uint8_t>({1, 2, 3, 4, 5, 9, 8, 7}));
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"MAIL1.DAT", "mail2.dat"}));
}

TEST(FileAppend, WhatCannotTakeTheBytesIsRefusedAndLeftAsItWas) {
    TestDirectory dir;
    dir.MakeDirectory("ADIR");
    dir.Write("READONLY.DAT", kOld);
    chmod((dir / "READONLY.DAT").c_str(), 0444);
    // Opening a FIFO for writing without waiting fails with ENXIO when no process reads from it; a
    // waiting open would hang here.
    ASSERT_EQ(mkfifo((dir / "FIFO").c_str(), 0666), 0);
    const struct {
        const char* name;
        int number;
    } cases[] = {{"ADIR", EISDIR}, {"READONLY.DAT", EACCES}, {"FIFO", ENXIO}, {"NODIR/MAIL0.DAT", ENOENT}};
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / c.name, kNew); }), c.number) << c.name;
    }
    EXPECT_EQ(dir.Read("READONLY.DAT"), kOld);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "ADIR"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"ADIR", "FIFO", "READONLY.DAT"}));
}

TEST(FileAppend, AWriteThatStopsPartWayIsTakenBack) {
    TestDirectory dir;
    dir.Write("MAIL0.DAT", kOld);
    // The file may grow by one byte of the three: the write stops there.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The limit is 5 + 1 = 6 bytes, so the file can reach 1, 2, 3, 4, 5, 9 before the write stops,
    // and that 9 has to be removed again. Only the soft limit is lowered, which lets the saved one
    // be restored.
    small.rlim_cur = kOld.size() + 1;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int number = ErrorNumberOf([&] { AppendFile(dir / "MAIL0.DAT", kNew); });
    // The limit holds for the whole process, so it is lifted before the expectations can write
    // output, and before SIGXFSZ gets its previous handling back.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(number, kErrorWrite);
    EXPECT_EQ(dir.Read("MAIL0.DAT"), kOld);
}

}  // namespace
