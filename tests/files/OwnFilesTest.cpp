// VEX's own files as someone sharing the sysop's group would plant them: a
// link, a second name, a file of their own, a FIFO. None is read, followed,
// waited on or written through, and no journal puts back a file it may not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "errors/RunTimeError.h"
#include "files/OwnFiles.h"
#include "files/RewriteJournal.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

// Contents that differ, so a check tells whose bytes a file ended up with: kOurs is what the
// sysop's files hold beforehand, kTheirs what a plant, a journal or a write would bring in.
const std::vector<uint8_t> kOurs = {'o', 'u', 'r', 's'};
const std::vector<uint8_t> kTheirs = {'t', 'h', 'e', 'i', 'r', 's'};

// Gives the refusal as text, or "read" where the read went through, so an unexpected success shows
// as a plain mismatch with the expected message.
std::string ReadRefusal(const std::string& path) {
    try {
        ReadOwnFile(path, 100);
    } catch (const RunTimeError& e) {
        return e.what();
    }
    return "read";
}

// Puts something under name in folder; what each plant is.
struct Plant {
    const char* what;
    // The name is a parameter because two tests plant at a fixed name and the third at the name a
    // real journal had.
    std::function<void(const TestDirectory& folder, const std::string& name)> make;
    const char* why;  // what the refusal says after the file's path
    bool needsRoot = false;
};

// Shared by three tests, so a new entry must fit them: it has to take the name, be refused with
// one text and, if it makes "sysop's", leave kOurs in it.
const Plant kPlants[] = {
    {"a link to a file of the sysop's",
     [](const TestDirectory& folder, const std::string& name) {
         folder.Write("sysop's", kOurs);
         fs::create_symlink(folder / "sysop's", folder / name);
     },
     "is a symbolic link"},
    {"a second name of a file",
     [](const TestDirectory& folder, const std::string& name) {
         folder.Write(name, kOurs);
         fs::create_hard_link(folder / name, folder / "sysop's");
     },
     "has 2 names (hard links)"},
    {"a FIFO", [](const TestDirectory& folder, const std::string& name) { mkfifo((folder / name).c_str(), 0600); },
     "is a FIFO (named pipe), not a regular file"},
    {"a folder", [](const TestDirectory& folder, const std::string& name) { folder.MakeDirectory(name); },
     "is a directory, not a regular file"},
    {"a file another user wrote",
     [](const TestDirectory& folder, const std::string& name) {
         // Made in a folder open to everyone, since the other user has to create the file there.
         TestDirectory shared;
         chmod(shared.Path().c_str(), 0777);
         EXPECT_EQ(AsOtherUser([&] {
                       shared.Write(name, kTheirs);
                       return 0;
                   }),
                   0);
         // A rename keeps the file's owner, where a copy made by this process would belong to the
         // test's own user and be no plant at all.
         fs::rename(shared / name, folder / name);
     },
     "belongs to another user", true},
};

TEST(OwnFiles, OnlyTheUsersOwnRegularFileOfOneNameIsRead) {
    TestDirectory folder;
    folder.Write("PLAYER.DAT.recovery", kOurs);
    EXPECT_EQ(ReadOwnFile(folder / "PLAYER.DAT.recovery", 100), kOurs);
    for (const Plant& plant : kPlants) {
        SCOPED_TRACE(plant.what);
        if (plant.needsRoot && geteuid() != 0) continue;
        TestDirectory planted;
        plant.make(planted, "PLAYER.DAT.recovery");
        // The slash binds before the plus, so the colon is still part of the name and the reason
        // follows it, as in "PLAYER.DAT.recovery: is a symbolic link" behind the folder.
        EXPECT_EQ(ReadRefusal(planted / "PLAYER.DAT.recovery"), planted / "PLAYER.DAT.recovery: " + plant.why);
    }
    EXPECT_EQ(ReadRefusal(folder / "nothing"), folder / "nothing: cannot open (No such file or directory)");
}

TEST(OwnFiles, ANameThatIsTakenIsNeverCreatedOver) {
    for (const Plant& plant : kPlants) {
        SCOPED_TRACE(plant.what);
        if (plant.needsRoot && geteuid() != 0) continue;
        TestDirectory folder;
        plant.make(folder, "PLAYER.DAT.recovery");
        // Cleared first, because a call that succeeds need not reset errno, and an EEXIST left
        // from before would pass the check.
        errno = 0;
        EXPECT_EQ(CreateOwnFile((folder / "PLAYER.DAT.recovery").c_str(), 0600), -1);
        EXPECT_EQ(errno, EEXIST);
        if (fs::exists(folder / "sysop's")) {
            EXPECT_EQ(folder.Read("sysop's"), kOurs);
        }
    }
    TestDirectory folder;
    // A dangling link: asked through the link the name looks free, yet it is taken, and an open
    // that followed it would create the target.
    fs::create_symlink(folder / "made-through-the-link", folder / "dangling");
    EXPECT_EQ(CreateOwnFile((folder / "dangling").c_str(), 0600), -1);
    EXPECT_FALSE(fs::exists(folder / "made-through-the-link"));
}

TEST(OwnFiles, AWriteReplacesTheNameAndNeverWritesThroughIt) {
    TestDirectory folder;
    folder.Write("sysop's", kOurs);
    fs::create_symlink(folder / "sysop's", folder / "VEXSAUCE.TXT");
    WriteOwnFile(folder / "VEXSAUCE.TXT", kTheirs, 0600);
    EXPECT_EQ(folder.Read("sysop's"), kOurs);
    // ReadOwnFile refuses links, so this also shows that the name is now a regular file.
    EXPECT_EQ(ReadOwnFile(folder / "VEXSAUCE.TXT", 100), kTheirs);
    EXPECT_EQ(folder.Names(), std::vector<std::string>({"VEXSAUCE.TXT", "sysop's"}));
}

// A journal as a killed save leaves it, naming file with identity.
void LeaveJournal(const StateFolder& state, const std::string& file, const struct stat& identity,
                  const std::vector<uint8_t>& original) {
    // The journal is begun in a child that dies by SIGKILL, so no destructor runs and the process
    // that began it is gone when the test looks.
    const pid_t child = fork();
    if (child == 0) {
        int error = 0;
        std::optional<RewriteJournal> journal = RewriteJournal::Begin(state, file, identity, original, {}, error);
        // An ordinary exit fails the WIFSIGNALED check below, so a journal that could not be begun
        // is noticed.
        if (!journal) _exit(1);
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

struct stat StatusOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st;
}

TEST(OwnFiles, APlantedJournalPutsNothingBack) {
    for (const Plant& plant : kPlants) {
        SCOPED_TRACE(plant.what);
        if (plant.needsRoot && geteuid() != 0) continue;
        TestDirectory state;
        TestDirectory lord;
        lord.Write("PLAYER.DAT", kOurs);
        LeaveJournal(state.AsStateFolder(), lord / "PLAYER.DAT", StatusOf(lord / "PLAYER.DAT"), kTheirs);
        ASSERT_EQ(state.Names().size(), 1u);
        const std::string journal = state.Names()[0];
        // The real journal served to give a name that a start looks for; the name has to be free
        // before the plant is made.
        fs::remove(state / journal);
        plant.make(state, journal);
        const std::vector<std::string> told =
            FinishInterruptedRewrites(state.AsStateFolder(), state / "VEX.CFG", [&lord] { return lord.Path(); });
        EXPECT_EQ(told, std::vector<std::string>(
                            {state / journal + ": " + plant.why + ": not a journal of VEX's own; left alone."}));
        EXPECT_EQ(lord.Read("PLAYER.DAT"), kOurs);
    }
}

TEST(OwnFiles, AJournalNamingAFileOutsideTheLordFolderPutsNothingBack) {
    TestDirectory state;
    TestDirectory lord;
    TestDirectory elsewhere;
    elsewhere.Write("profile", kOurs);
    lord.Write("PLAYER.DAT", kOurs);
    // A second name in the LORD folder of a file elsewhere, and its identity.
    fs::create_hard_link(elsewhere / "profile", lord / "PLAYER.BAK");
    // The identity is the file's real one, and the LORD folder even holds a name with that
    // identity, so the path alone gives the reason to refuse.
    LeaveJournal(state.AsStateFolder(), elsewhere / "profile", StatusOf(elsewhere / "profile"), kTheirs);
    const std::string journal = state.Names()[0];
    const std::vector<std::string> told =
        FinishInterruptedRewrites(state.AsStateFolder(), state / "VEX.CFG", [&lord] { return lord.Path(); });
    EXPECT_EQ(told, std::vector<std::string>({state / journal + ": names " + elsewhere / "profile" +
                                              ", which is neither VEX.CFG nor a file of the LORD folder; left "
                                              "alone."}));
    // The journal's old bytes are kTheirs and its new ones empty, so applying it either way would
    // show here.
    EXPECT_EQ(elsewhere.Read("profile"), kOurs);
}

TEST(OwnFiles, ARefusedStateFolderIsSaidAtTheStartAndNothingInItIsRead) {
    TestDirectory state;
    TestDirectory lord;
    lord.Write("PLAYER.DAT", kOurs);
    LeaveJournal(state.AsStateFolder(), lord / "PLAYER.DAT", StatusOf(lord / "PLAYER.DAT"), kTheirs);
    // Changed after the journal is in place: a whole, genuine journal lies in the folder, and the
    // one line returned is about the folder, not about it.
    chmod(state.Path().c_str(), 0770);
    EXPECT_EQ(FinishInterruptedRewrites(state.AsStateFolder(), state / "VEX.CFG", [&lord] { return lord.Path(); }),
              std::vector<std::string>({"VEX's state folder " + state.Path() +
                                        " is writable by others; VEX keeps none of its own files there"}));
    EXPECT_EQ(lord.Read("PLAYER.DAT"), kOurs);
}

}  // namespace
