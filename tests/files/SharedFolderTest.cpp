// A LORD folder shared with the game's own user and with others: no write
// through a planted link, the game's owner, group, ACL and links kept, no
// torn file after a killed rewrite in place, no clash with another save.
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

const std::vector<uint8_t> kOld = {1, 2, 3, 4, 5};
const std::vector<uint8_t> kNew = {9, 8, 7};

struct stat StatusOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st;
}

// Where the saves keep their journals: the editor's own folder, apart from
// the folders the tests write in.
const StateFolder& Editor() {
    static const TestDirectory editor;
    static const StateFolder state = editor.AsStateFolder();
    return state;
}

// A program's start, with lord as its LORD folder.
std::vector<std::string> UndoAtStart(const TestDirectory& editor, const TestDirectory& lord) {
    return UndoInterruptedRewrites(editor.AsStateFolder(), editor / "VEX.CFG", [&lord] { return lord.Path(); });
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
    EXPECT_EQ(ErrorNumberOf([&] { ReplaceFile(Editor(), dir / "PLAYER.DAT", kNew); }), ELOOP);
    EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / "mail0.dat", kNew); }), ELOOP);
    EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / "mail1.dat", kNew); }), ELOOP);
    EXPECT_EQ(dir.Read("profile"), kOld);
    EXPECT_FALSE(fs::exists(dir / "nothing-here"));
    EXPECT_TRUE(fs::is_symlink(dir / "PLAYER.DAT"));
    EXPECT_EQ(WhyCannotSave(dir / "PLAYER.DAT"), "is a symbolic link, and no file is written through a link");
    try {
        ReplaceFile(Editor(), dir / "PLAYER.DAT", kNew);
    } catch (const RunTimeError& e) {
        EXPECT_EQ(std::string(e.what()),
                  dir / "PLAYER.DAT" + ": file is a symbolic link, and no file is written through a link");
    }
}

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
    ReadWholeFile(dir / "PLAYER.DAT", 100);
    ReplaceFile(Editor(), dir / "PLAYER.DAT", kNew);
    EXPECT_TRUE(FileStillHolds(dir / "PLAYER.DAT", kNew));
}

TEST(SharedOwnership, AFileThisUserMayNotWriteIsRefusedWhateverItsFolder) {
    SkipUnlessPrivileged();
    TestDirectory dir;
    chmod(dir.Path().c_str(), 0777);  // the sysop's group may write the folder
    dir.Write("PLAYER.DAT", kOld);
    chmod((dir / "PLAYER.DAT").c_str(), 0644);  // but only the game may write the file
    const int result = AsOtherUser([&](const StateFolder& editor) {
        if (WhyCannotSave(dir / "PLAYER.DAT") != "may not be written by this user") return 1;
        return ErrorNumberOf([&] { ReplaceFile(editor, dir / "PLAYER.DAT", kNew); }) == EACCES ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dir.Read("PLAYER.DAT"), kOld);
    EXPECT_EQ(StatusOf(dir / "PLAYER.DAT").st_uid, 0u);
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
    ASSERT_EQ(chown(player.c_str(), 4321, 4322), 0);
    chmod(player.c_str(), 0666);
    const std::vector<uint8_t> acl = AclGivingUser4321ReadWrite();
    if (lsetxattr(player.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no ACLs";
    ASSERT_EQ(link(player.c_str(), (dir / "player.bak").c_str()), 0);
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
    const ino_t before = StatusOf(monsters).st_ino;
    ReplaceFile(Editor(), monsters, kNew);
    EXPECT_NE(StatusOf(monsters).st_ino, before) << "a file of our own is replaced whole";
    EXPECT_EQ(Attribute(monsters, "user.vex-test"), std::vector<uint8_t>({'k', 'e', 'p', 't'}));
}

TEST(RewriteJournal, AnInterruptedRewriteIsUndoneAtTheNextStart) {
    TestDirectory lord;
    TestDirectory editor;
    const std::vector<uint8_t> original(1000, 0x11);
    lord.Write("PLAYER.DAT", original);
    LeaveInterruptedRewrite(editor.AsStateFolder(), lord / "PLAYER.DAT", original, {0x22, 0x22, 0x22});
    ASSERT_NE(lord.Read("PLAYER.DAT"), original);
    ASSERT_EQ(editor.Names().size(), 1u);
    const std::vector<std::string> told = UndoAtStart(editor, lord);
    EXPECT_EQ(told,
              std::vector<std::string>(
                  {lord / "PLAYER.DAT" + ": a save was interrupted; the file is back as it was before that save."}));
    EXPECT_EQ(lord.Read("PLAYER.DAT"), original);
    EXPECT_TRUE(editor.Names().empty());
    EXPECT_TRUE(UndoAtStart(editor, lord).empty()) << "told once";
}

TEST(RewriteJournal, ARunningSaveAndAJournalCutShortAreLeftAlone) {
    TestDirectory lord;
    TestDirectory editor;
    lord.Write("LENEMY.DAT", kOld);
    struct stat status {};
    stat((lord / "LENEMY.DAT").c_str(), &status);
    int error = 0;
    std::optional<RewriteJournal> running =
        RewriteJournal::Begin(editor.AsStateFolder(), lord / "LENEMY.DAT", status, kOld, error);
    ASSERT_TRUE(running);
    lord.Write("LENEMY.DAT", kNew);  // the save at work
    EXPECT_TRUE(UndoAtStart(editor, lord).empty());
    EXPECT_EQ(lord.Read("LENEMY.DAT"), kNew);
    // A journal that a kill cut short: its file was never touched.
    const std::string journal = editor.Names().front();
    std::vector<uint8_t> bytes = editor.Read(journal);
    running->End();
    bytes.resize(bytes.size() - 3);
    editor.Write(journal, bytes);
    EXPECT_TRUE(UndoAtStart(editor, lord).empty());
    EXPECT_EQ(lord.Read("LENEMY.DAT"), kNew);
    EXPECT_TRUE(editor.Names().empty());
}

TEST(RewriteJournal, AFileThatIsNoLongerTheOneRewrittenIsLeftAndTheOldBytesKept) {
    TestDirectory lord;
    TestDirectory editor;
    lord.Write("PLAYER.DAT", kOld);
    LeaveInterruptedRewrite(editor.AsStateFolder(), lord / "PLAYER.DAT", kOld, {7});
    fs::rename(lord / "PLAYER.DAT", lord / "PLAYER.OLD");
    lord.Write("PLAYER.DAT", kNew);  // another file since
    const std::vector<std::string> told = UndoAtStart(editor, lord);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("could not be put back"), std::string::npos) << told[0];
    EXPECT_EQ(lord.Read("PLAYER.DAT"), kNew);
    ASSERT_EQ(editor.Names().size(), 1u);
    EXPECT_TRUE(editor.Names()[0].ends_with(".kept"));
    EXPECT_TRUE(UndoAtStart(editor, lord).empty());
}

std::string ThisHost() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    std::string host(name);
    for (char& c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-')) c = '-';
    return host;
}

pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(ScratchFiles, OnlyOurOwnAbandonedTemporariesAreRemoved) {
    TestDirectory dir;
    dir.Write("PLAYER.DAT", kOld);
    const std::string host = ThisHost();
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(getppid());
    const std::string ours = ".PLAYER.DAT." + host + "." + ended + ".00ff.tmp";
    const std::string runningSave = ".PLAYER.DAT." + host + "." + running + ".00ff.tmp";
    const std::string otherHost = ".PLAYER.DAT.elsewhere." + ended + ".00ff.tmp";
    const std::string otherUser = ".PLAYER.DAT." + host + "." + ended + ".0aaa.tmp";
    const std::string oldOtherHost = ".PLAYER.DAT.elsewhere." + ended + ".0bbb.tmp";
    const std::string directory = ".PLAYER.DAT." + host + "." + ended + ".0ccc.tmp";
    for (const std::string& name : {ours, runningSave, otherHost, otherUser, oldOtherHost}) dir.Write(name, kOld);
    dir.MakeDirectory(directory);
    if (geteuid() == 0) {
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
    const auto withLimit = [&](rlim_t limit, const std::function<void()>& step) {
        rlimit small = saved;
        small.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &small);
        step();
        setrlimit(RLIMIT_FSIZE, &saved);
    };
    // Room for one byte of three: the rest fails with the real reason.
    std::string text;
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
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = open((dir / "mail0.dat").c_str(), O_WRONLY);
        flock(fd, LOCK_EX);
        char go = 1;
        if (write(ready[1], &go, 1) != 1) _exit(1);
        sleep(30);
        _exit(0);
    }
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    EXPECT_EQ(ErrorNumberOf([&] { AppendFile(dir / "mail0.dat", kNew); }), EAGAIN);
    EXPECT_EQ(dir.Read("mail0.dat"), kOld);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    AppendFile(dir / "mail0.dat", kNew);
    EXPECT_EQ(dir.Read("mail0.dat"), std::vector<uint8_t>({1, 2, 3, 4, 5, 9, 8, 7}));
    close(ready[0]);
    close(ready[1]);
}

}  // namespace
