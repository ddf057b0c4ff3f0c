/*
 * Exercises reading, replacing and appending files on a real directory, including what is left on
 * disk after a failure. Each test fills its own TestDirectory, makes one kind of call and then
 * compares contents, permissions and the list of names, so that a forgotten temporary file shows
 * up. Failures are compared as numbers through ErrorNumberOf, either system error codes or the
 * kError constants. Several tests spell a name in another case than the file on disk, since the
 * functions have to find it anyway.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "console/FileIo.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/TestDirectory.h"

namespace {

// The mask drops the file type and keeps the permission, set-ID and sticky bits, so the result
// compares directly with a chmod value.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The new contents are shorter than the old ones on purpose: overwriting in place without cutting
// the file would leave 9, 8, 7, 4, 5 and fail the comparison.
const std::vector<uint8_t> kOld = {1, 2, 3, 4, 5};
const std::vector<uint8_t> kNew = {9, 8, 7};

// A prefix may be as long as the file, here 5 bytes. Asking for 6 is an error and not a short
// result.
TEST(FileRead, PrefixNeedsTheWholeRecordAndIgnoresTheRest) {
    TestDirectory dir;
    dir.Write("Rec.dat", kOld);
    EXPECT_EQ(ReadFilePrefix(dir / "REC.DAT", 3), std::vector<uint8_t>({1, 2, 3}));
    EXPECT_EQ(ReadFilePrefix(dir / "rec.dat", 5), kOld);
    EXPECT_EQ(ReadWholeFile(dir / "REC.DAT"), kOld);
    EXPECT_EQ(ErrorNumberOf([&] { ReadFilePrefix(dir / "REC.DAT", 6); }), kErrorReadPastEnd);
    EXPECT_EQ(ErrorNumberOf([&] { ReadFilePrefix(dir / "MISSING.DAT", 1); }), ENOENT);
    EXPECT_EQ(ErrorNumberOf([&] { ReadWholeFile(dir / "MISSING.DAT"); }), ENOENT);
}

TEST(FileReplace, KeepsThePermissionsAndLeavesNoTemporaryFile) {
    for (mode_t mode : {0600, 0640, 0644, 0755, 0200}) {
        TestDirectory dir;
        dir.Write("PLAYER.DAT", kOld);
        // chmod is not subject to the umask, so the file has exactly this mode before the replace
        // and the comparison afterwards can be exact.
        chmod((dir / "PLAYER.DAT").c_str(), mode);
        ReplaceFile(dir / "player.dat", kNew);
        EXPECT_EQ(dir.Read("PLAYER.DAT"), kNew) << std::oct << mode;
        EXPECT_EQ(ModeOf(dir / "PLAYER.DAT"), mode) << std::oct << mode;
        EXPECT_EQ(dir.Names(), std::vector<std::string>({"PLAYER.DAT"})) << std::oct << mode;
    }
}

TEST(FileReplace, KeepsOwnerAndGroupWherePermitted) {
    if (geteuid() != 0) GTEST_SKIP() << "only a privileged process may give a file away";
    TestDirectory dir;
    dir.Write("LENEMY.DAT", kOld);
    // The two numbers differ so that swapping owner and group would be noticed. They need not
    // belong to an existing account.
    ASSERT_EQ(chown((dir / "LENEMY.DAT").c_str(), 4321, 4322), 0);
    ReplaceFile(dir / "LENEMY.DAT", kNew);
    struct stat st {};
    ASSERT_EQ(stat((dir / "LENEMY.DAT").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
}

// With no file to match in any case, the name is used as the caller spelt it.
TEST(FileReplace, CreatesAMissingFileWithTheSpeltName) {
    TestDirectory dir;
    ReplaceFile(dir / "VEX.CFG", kNew);
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"VEX.CFG"}));
    EXPECT_EQ(dir.Read("VEX.CFG"), kNew);
}

TEST(FileReplace, ReplacesALinkedFileAtItsTarget) {
    TestDirectory dir;
    dir.Write("real.cfg", kOld);
    std::filesystem::create_symlink("real.cfg", dir / "VEX.CFG");
    ReplaceFile(dir / "VEX.CFG", kNew);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "VEX.CFG"));
    EXPECT_EQ(dir.Read("real.cfg"), kNew);
}

// The three refusals come from a file without write permission, a directory in the file's place
// and a missing parent folder. The checks after the loop show that none of them changed an entry
// or left a new one.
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
        EXPECT_EQ(ErrorNumberOf([&] { ReplaceFile(dir / c.name, kNew); }), c.number) << c.name;
    }
    EXPECT_EQ(dir.Read("READONLY.DAT"), kOld);
    EXPECT_EQ(ModeOf(dir / "READONLY.DAT"), 0444u);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ADIR"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"ADIR", "READONLY.DAT"}));
}

// A null result means that saving should work, also for a file that does not exist yet. The
// read-only answer is expected whoever runs the test, while the closed folder only stops an
// unprivileged process.
TEST(FileReplace, WhyCannotSaveNamesWhatAReplaceWouldRefuse) {
    TestDirectory dir;
    dir.Write("READONLY.DAT", kOld);
    chmod((dir / "READONLY.DAT").c_str(), 0444);
    dir.Write("PLAYER.DAT", kOld);
    dir.MakeDirectory("CLOSED");
    dir.Write("CLOSED/PLAYER.DAT", kOld);
    // The folder is closed after its file is written, because creating an entry needs write
    // permission on the folder.
    chmod((dir / "CLOSED").c_str(), 0555);
    const struct {
        const char* name;
        std::optional<std::string> why;
    } cases[] = {
        {"player.dat", std::nullopt},
        {"NEW.DAT", std::nullopt},
        {"READONLY.DAT", "is read-only"},
        {"NODIR/NEW.DAT", "is in a missing folder"},
        // access() lets a privileged process write anywhere, as rename() will.
        {"CLOSED/PLAYER.DAT", geteuid() == 0 ? std::nullopt : std::optional<std::string>("is in a write-protected folder")},
    };
    for (const auto& c : cases) EXPECT_EQ(WhyCannotSave(dir / c.name), c.why) << c.name;
    // An ordinary process could not delete the file inside while the folder is closed, so it is
    // opened again before the directory is cleaned up.
    chmod((dir / "CLOSED").c_str(), 0755);
}

// The call says LORDEXT.DAT, yet the file keeps its lower-case name and its mode 0640. The file
// named outside proves that the stale link was not followed.
TEST(FileReplaceThrough, RenamesTheScratchFileOverTheSourceUnderItsOwnName) {
    TestDirectory dir;
    dir.Write("lordext.dat", kOld);
    chmod((dir / "lordext.dat").c_str(), 0640);
    dir.Write("outside", kOld);
    // A scratch file left behind, here a link, is replaced, not written through.
    std::filesystem::create_symlink("outside", dir / "LORDTXT.DXT");
    ReplaceFileThrough(dir / "LORDEXT.DAT", dir / "LORDTXT.DXT", kNew);
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"lordext.dat", "outside"}));
    EXPECT_EQ(dir.Read("lordext.dat"), kNew);
    EXPECT_EQ(ModeOf(dir / "lordext.dat"), 0640u);
    EXPECT_EQ(dir.Read("outside"), kOld);
}

// A file cannot be renamed over a directory, so the last step fails after the scratch file is
// complete. The new bytes must survive there, and the test accepts whichever error number the
// rename gives.
TEST(FileReplaceThrough, AFailedRenameLeavesTheNewVersionInTheScratchFile) {
    TestDirectory dir;
    dir.MakeDirectory("LORDTXT.DAT/inside");
    EXPECT_NE(ErrorNumberOf([&] { ReplaceFileThrough(dir / "LORDTXT.DAT", dir / "LORDTXT.DXT", kNew); }), 0);
    EXPECT_EQ(dir.Read("LORDTXT.DXT"), kNew);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "LORDTXT.DAT/inside"));
}

// Unlike a failed rename, this refusal must leave no scratch file behind.
TEST(FileReplaceThrough, AReadOnlySourceIsLeftAsItWasWithNoScratchFile) {
    TestDirectory dir;
    dir.Write("LORDTXT.DAT", kOld);
    chmod((dir / "LORDTXT.DAT").c_str(), 0444);
    EXPECT_EQ(ErrorNumberOf([&] { ReplaceFileThrough(dir / "LORDTXT.DAT", dir / "LORDTXT.DXT", kNew); }),
              EACCES);
    EXPECT_EQ(dir.Read("LORDTXT.DAT"), kOld);
    EXPECT_EQ(dir.Names(), std::vector<std::string>({"LORDTXT.DAT"}));
}

// The first call has no file to extend and creates one; the second finds mail2.dat under its
// upper-case spelling and adds 3 bytes to its 5.
TEST(FileAppend, AddsToTheEndAndCreatesWhenMissing) {
    TestDirectory dir;
    AppendFile(dir / "MAIL1.DAT", kOld);
    dir.Write("mail2.dat", kOld);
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
    // Nobody reads from this pipe. A blocking open for writing would hang the test; ENXIO is what
    // a non-blocking open reports instead.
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
    // The limit is 5 + 1 = 6 bytes, so one byte of kNew fits and the file has to be cut back to 5
    // afterwards.
    small.rlim_cur = kOld.size() + 1;
    // Growing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write that AppendFile can handle.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const int number = ErrorNumberOf([&] { AppendFile(dir / "MAIL0.DAT", kNew); });
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(number, kErrorWrite);
    EXPECT_EQ(dir.Read("MAIL0.DAT"), kOld);
}

}  // namespace
