// What the saves keep in the state folder, as someone else would plant it:
// no planted version is offered or restored, no planted recovery file is
// offered, a hang-up never writes into or waits on what is under its name.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "errors/RunTimeError.h"
#include "saving/KeptVersions.h"
#include "saving/UnsavedEdits.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

// A version's name is the saved file's name followed by a time stamp, below the versions folder.
// KeptVersion in the first test repeats the same parts.
const std::string kVersion = "versions/PLAYER.DAT.20261225-110300.123456";

// A zstd frame of one empty block that states its size as given (none: unknown).
std::vector<uint8_t> Frame(std::optional<uint64_t> size) {
    std::vector<uint8_t> frame = {0x28, 0xB5, 0x2F, 0xFD};
    if (size) {
        frame.push_back(0xE0);  // a single segment, its size in eight bytes
        // Lowest byte first: 236 becomes EC and seven zeros, and 1 << 40 puts a single 1 into the
        // sixth byte.
        for (int i = 0; i < 8; ++i) frame.push_back(static_cast<uint8_t>(*size >> (8 * i)));
    } else {
        frame.push_back(0x00);  // no size; a window of 1 KB
        frame.push_back(0x00);
    }
    frame.insert(frame.end(), {0x01, 0x00, 0x00});  // the last block: raw, empty
    return frame;
}

// The setting is absent during a test, so the default count applies, and it is 0 afterwards. lord_
// stands for the game's folder, while each test makes its own state folder apart from it.
class PlantedState : public testing::Test {
protected:
    void SetUp() override { unsetenv("VEX_KEEP_VERSIONS"); }
    void TearDown() override { setenv("VEX_KEEP_VERSIONS", "0", 1); }
    TestDirectory lord_;
};

TEST_F(PlantedState, AVersionThatIsNotOursOrNotOfItsFilesShapeIsNamedAndNeverRestored) {
    // Each case plants one file under the version's name, and why is the text expected after its
    // path. Cases marked needsRoot have to give a file away to another user.
    const struct {
        const char* what;
        std::function<void(const TestDirectory&)> plant;
        std::string why;
        bool needsRoot = false;
    } cases[] = {
        {"a link to a file of whole records",
         [](const TestDirectory& state) {
             // 236 bytes are a whole record, so the shape is right and the link itself has to be
             // the reason for the refusal.
             state.Write("secret", std::vector<uint8_t>(236, 's'));
             fs::create_symlink(state / "secret", state / kVersion);
         },
         "is a symbolic link"},
        {"a second name",
         [](const TestDirectory& state) {
             state.Write(kVersion, std::vector<uint8_t>(236, 's'));
             // The second name raises the link count to 2, and that count is what the refusal
             // states.
             fs::create_hard_link(state / kVersion, state / "secret");
         },
         "has 2 names (hard links)"},
        {"a FIFO", [](const TestDirectory& state) { mkfifo((state / kVersion).c_str(), 0600); },
         "is a FIFO (named pipe), not a regular file"},
        {"not whole records", [](const TestDirectory& state) { state.Write(kVersion, std::vector<uint8_t>(300, 's')); },
         "ends inside a record (300 bytes), so it is no version of PLAYER.DAT"},
        // A zstd frame's header, its single block empty: the size it states is all it holds.
        {"a frame that states more than any version holds",
         [](const TestDirectory& state) { state.Write(kVersion, Frame(uint64_t{1} << 40)); },
         "would hold more than the 67108864 bytes a version can"},
        {"a frame that states no size", [](const TestDirectory& state) { state.Write(kVersion, Frame(std::nullopt)); },
         "is damaged"},
        {"a frame that holds less than it states",
         [](const TestDirectory& state) { state.Write(kVersion, Frame(236)); }, "is damaged"},
        {"another user's",
         [](const TestDirectory& state) {
             // The content has the right shape, so the owner is the only thing left to object to.
             state.Write(kVersion, std::vector<uint8_t>(236, 's'));
             if (chown((state / kVersion).c_str(), 65534, 65534) != 0) FAIL();
         },
         "belongs to another user", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only root can chown a file to another user, so the case is passed over for anyone else.
        if (c.needsRoot && geteuid() != 0) continue;
        TestDirectory state;
        state.MakeDirectory("versions");
        // KeepVersion gives the folder this same mode. With it set here, the planted file is what
        // the case is about and not the folder around it.
        chmod((state / "versions").c_str(), 0700);
        c.plant(state);
        const VersionList list = ListVersions(state.AsStateFolder(), "PLAYER.DAT");
        EXPECT_TRUE(list.kept.empty());
        EXPECT_EQ(list.refused, std::vector<std::string>({state / kVersion + ": " + c.why}));
        lord_.Write("PLAYER.DAT", std::vector<uint8_t>(472, 'p'));
        // Built by hand because the list offers nothing to pick. It shows that RestoreVersion
        // makes its own checks and does not lean on the list having made them.
        const KeptVersion planted{"PLAYER.DAT.20261225-110300.123456", "PLAYER.DAT", "", "20261225-110300.123456"};
        EXPECT_THROW(RestoreVersion(state.AsStateFolder(), planted, lord_ / "PLAYER.DAT"), RunTimeError);
        // Two whole records stood in the file before, and all 472 bytes have to be there after the
        // refused restore.
        EXPECT_EQ(lord_.Read("PLAYER.DAT"), std::vector<uint8_t>(472, 'p'));
    }
}

TEST_F(PlantedState, EachFileHasItsShape) {
    // PLAYER.DAT may hold any number of whole records, none included, so 235 bytes fail. The files
    // with a fixed count must reach it: 131 * 239 bytes pass and 130 * 239 = 31070 do not. Bytes
    // beyond the count are accepted, as 15 * 264 + 1 shows, while 2408 is one byte short of 11 *
    // 219.
    const struct {
        const char* file;
        size_t size;
        char fill;
        const char* fault;  // none: offered
    } cases[] = {
        {"PLAYER.DAT", 0, 'p', nullptr},
        {"PLAYER.DAT", 472, 'p', nullptr},
        {"PLAYER.DAT", 235, 'p', "ends inside a record (235 bytes)"},
        {"LENEMY.DAT", 131 * 239, 'e', nullptr},
        {"LENEMY.DAT", 130 * 239, 'e', "holds 31070 bytes, fewer than its 131 records"},
        {"WEAPONS.DAT", 15 * 264, 'w', nullptr},
        {"ARMOR.DAT", 15 * 264 + 1, 'a', nullptr},
        {"ARMOR.DAT", 14 * 264, 'a', "holds 3696 bytes, fewer than its 15 records"},
        {"TRAINERS.DAT", 11 * 219, 't', nullptr},
        {"TRAINERS.DAT", 2408, 't', "holds 2408 bytes, fewer than its 11 records"},
        {"VEX.CFG", 1095, 'c', nullptr},
        {"VEX.CFG", 1094, 'c', "holds 1094 bytes, fewer than VEX.CFG's 1095"},
        {"LORDTXT.DAT", 0, '@', "holds no section the menu loader reads"},
        {"LORDEXT.DAT", 40, 'x', "holds no section the menu loader reads"},
        {"NORMSAY.DAT", 12, 'n', "has no count of lines as its second line"},
        {"MLOOKS.DAT", 0, 'm', nullptr},
        {"FLOOKS.DAT", 40, 'f', nullptr},
        {"FLOOKS.DAT", (1 << 20) + 1, 'f', "is larger than any FLOOKS.DAT VEX reads"},
        {"SHADOW", 236, 's', "is a version of no file VEX saves"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.size));
        TestDirectory state;
        state.MakeDirectory("versions");
        chmod((state / "versions").c_str(), 0700);
        const std::string name = std::string("versions/") + c.file + ".20261225-110300.123456";
        // One byte repeated has the right size but no structure, so the text files that need a
        // section or a line count fail at any size used here.
        state.Write(name, std::vector<uint8_t>(c.size, static_cast<uint8_t>(c.fill)));
        const VersionList list = ListVersions(state.AsStateFolder(), c.file);
        // A case with no fault text must be offered, and one with a fault must be left out of the
        // kept list.
        EXPECT_EQ(list.kept.size(), c.fault ? 0u : 1u);
        if (c.fault) {
            EXPECT_EQ(list.refused,
                      std::vector<std::string>({state / name + ": " + c.fault + ", so it is no version of " + c.file}));
        }
    }
    TestDirectory state;
    state.MakeDirectory("versions");
    chmod((state / "versions").c_str(), 0700);
    // The counterpart to the refused text files: a section heading makes a LORDTXT.DAT acceptable,
    // and a number on the second line does so for BADSAY.DAT.
    const std::string menu = "@#MAIN\r\nHello\r\n";
    state.Write("versions/LORDTXT.DAT.20261225-110300.123456", {menu.begin(), menu.end()});
    EXPECT_EQ(ListVersions(state.AsStateFolder(), "LORDTXT.DAT").kept.size(), 1u);
    const std::string said = "** c **\r\n1\r\nOw!\r\n";
    state.Write("versions/BADSAY.DAT.20261225-110300.123456", {said.begin(), said.end()});
    EXPECT_EQ(ListVersions(state.AsStateFolder(), "BADSAY.DAT").kept.size(), 1u);
}

TEST_F(PlantedState, ALinkInPlaceOfTheVersionsFolderKeepsNothingThroughIt) {
    TestDirectory state;
    TestDirectory hers;
    // The target is open to everyone, so a write through the link would succeed and show up in
    // hers.Names().
    chmod(hers.Path().c_str(), 0777);
    fs::create_directory_symlink(hers.Path(), state / "versions");
    lord_.Write("PLAYER.DAT", std::vector<uint8_t>(236, 'p'));
    // The failure comes back as a text for the caller to show. In the expected string the path is
    // joined before the texts are added, as / binds tighter than +.
    EXPECT_EQ(KeepVersion(state.AsStateFolder(), lord_ / "PLAYER.DAT", "PLAYER.DAT", lord_.Read("PLAYER.DAT")),
              "its folder " + state / "versions" + " is a symbolic link");
    EXPECT_TRUE(hers.Names().empty());
    // The folder is refused as a whole, in one entry, instead of one entry for each version behind
    // the link.
    EXPECT_EQ(ListVersions(state.AsStateFolder()).refused,
              std::vector<std::string>({state / "versions" + " is a symbolic link; no version in it is offered"}));
}

TEST_F(PlantedState, AVersionHasItsFilesPermissionsOrNarrower) {
    // The umask belongs to the whole process. It is cleared so that the modes seen come from the
    // file alone, and the old one is put back at the end.
    const mode_t mask = umask(0);
    // The first value is the saved file's mode, the second the one its version must get. Execute
    // bits are dropped, so 0755 gives 0644, and a read-only 0444 comes out as 0644 with the owner
    // able to write.
    for (const auto& [file, kept] : {std::pair<mode_t, mode_t>(0644, 0644),
                                     {0640, 0640},
                                     {0600, 0600},
                                     {0660, 0660},
                                     {0666, 0666},
                                     {0755, 0644},
                                     {0444, 0644}}) {
        SCOPED_TRACE(file);
        TestDirectory state;
        lord_.Write("PLAYER.DAT", std::vector<uint8_t>(236, 'p'));
        chmod((lord_ / "PLAYER.DAT").c_str(), file);
        ASSERT_FALSE(KeepVersion(state.AsStateFolder(), lord_ / "PLAYER.DAT", "PLAYER.DAT", lord_.Read("PLAYER.DAT")));
        const std::vector<KeptVersion> versions = ListVersions(state.AsStateFolder()).kept;
        ASSERT_EQ(versions.size(), 1u);
        struct stat st {};
        stat((state / versions[0].InStateFolder()).c_str(), &st);
        EXPECT_EQ(st.st_mode & 07777, kept);
        stat((state / "versions").c_str(), &st);
        // The folder is open to its owner only, whatever mode the file has.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        // Puts the write permission back, so that the next round's Write does not meet a read-only
        // file.
        chmod((lord_ / "PLAYER.DAT").c_str(), 0644);
    }
    // The file's mode is 0644 again after the loop, and 0644 without the bits of 077 leaves 0600.
    umask(077);
    TestDirectory state;
    ASSERT_FALSE(KeepVersion(state.AsStateFolder(), lord_ / "PLAYER.DAT", "PLAYER.DAT", lord_.Read("PLAYER.DAT")));
    struct stat st {};
    stat((state / ListVersions(state.AsStateFolder()).kept[0].InStateFolder()).c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "the umask narrows it further";
    umask(mask);
}

TEST_F(PlantedState, ARecoveryFileNotOursIsNeverOffered) {
    // Valid recovery bytes, so a planted copy cannot be turned down for its content. What remains
    // is the kind of file, its number of names, its owner or the folder's mode.
    const std::vector<uint8_t> bytes = RecoveryBytes({"PLAYER.DAT", {1}, {2}});
    const struct {
        const char* what;
        std::function<void(const TestDirectory&)> plant;
        bool needsRoot = false;
    } cases[] = {
        {"a FIFO", [](const TestDirectory& state) { mkfifo((state / "PLAYER.DAT.recovery").c_str(), 0600); }},
        {"a link",
         [&](const TestDirectory& state) {
             state.Write("elsewhere", bytes);
             fs::create_symlink(state / "elsewhere", state / "PLAYER.DAT.recovery");
         }},
        {"a second name",
         [&](const TestDirectory& state) {
             state.Write("PLAYER.DAT.recovery", bytes);
             fs::create_hard_link(state / "PLAYER.DAT.recovery", state / "elsewhere");
         }},
        {"written by another user in a folder the group may write",
         [&](const TestDirectory& state) {
             // The folder is opened just long enough for the other user to write, then closed to
             // 0700 again. The file's owner is thus the only thing wrong when FindRecovery looks.
             chmod(state.Path().c_str(), 0777);
             // The expectation is on the value the callback returns, so a write that did not
             // succeed as the other user would not pass unnoticed.
             EXPECT_EQ(AsOtherUser([&] {
                           state.Write("PLAYER.DAT.recovery", bytes);
                           return 0;
                       }),
                       0);
             chmod(state.Path().c_str(), 0700);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) continue;
        TestDirectory state;
        c.plant(state);
        EXPECT_FALSE(FindRecovery(state.AsStateFolder(), "PLAYER.DAT"));
    }
    // Here the file is our own and its content valid. Write permission for the group on the folder
    // is enough to have it ignored.
    TestDirectory shared;
    chmod(shared.Path().c_str(), 0770);
    shared.Write("PLAYER.DAT.recovery", bytes);
    EXPECT_FALSE(FindRecovery(shared.AsStateFolder(), "PLAYER.DAT")) << "a folder others may write holds nothing";
}

TEST_F(PlantedState, AHangUpNeverWritesIntoOrWaitsOnWhatIsUnderTheRecoveryName) {
    TestDirectory state;
    state.Write("hers", {'h'});
    // The link points at a file with known content, so a write that followed it would change that
    // file.
    fs::create_symlink(state / "hers", state / "PLAYER.DAT.recovery");
    PendingEdits::Hold(state.AsStateFolder(), {"PLAYER.DAT", {1}, {2}});
    PendingEdits::WriteOut();
    EXPECT_EQ(state.Read("hers"), std::vector<uint8_t>({'h'}));
    // FindRecovery turns links away, so finding the edits here shows that the link was replaced by
    // a regular file of its own.
    ASSERT_TRUE(FindRecovery(state.AsStateFolder(), "PLAYER.DAT"));
    EXPECT_EQ(FindRecovery(state.AsStateFolder(), "PLAYER.DAT")->mine, std::vector<uint8_t>({2}));

    TestDirectory fifo;
    // Opening a FIFO for writing normally blocks until someone reads from it, so a WriteOut that
    // opened it would hang here.
    mkfifo((fifo / "PLAYER.DAT.recovery").c_str(), 0600);
    PendingEdits::Hold(fifo.AsStateFolder(), {"PLAYER.DAT", {1}, {3}});
    PendingEdits::WriteOut();  // returns: the FIFO is replaced, never opened
    EXPECT_EQ(FindRecovery(fifo.AsStateFolder(), "PLAYER.DAT")->mine, std::vector<uint8_t>({3}));

    TestDirectory refused;
    chmod(refused.Path().c_str(), 0777);
    PendingEdits::Hold(refused.AsStateFolder(), {"PLAYER.DAT", {1}, {4}});
    // The folder's mode is judged when the edits are handed over, not when they are written. The
    // later WriteOut then has nothing to do and leaves the folder empty.
    EXPECT_FALSE(PendingEdits::Any()) << "a refused state folder keeps nothing";
    PendingEdits::WriteOut();
    EXPECT_TRUE(refused.Names().empty());
}

}  // namespace
