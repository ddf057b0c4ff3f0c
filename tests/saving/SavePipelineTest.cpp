/*
 * Drives SaveFile through a job and a set of decisions that stand in for the merge code and for
 * the sysop's answers. SaveFile compares the file as it is now with what the job read, then writes
 * the edits, merges them or asks, and returns a result that says which way it went. The fixture's
 * callbacks read its fields when they are called, so a test steers a save by changing a field
 * beforehand and checks the counters afterwards. The tests cover a file that was changed, is gone
 * or keeps changing, the order of the checks, and the version kept before a write.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "saving/KeptVersions.h"
#include "saving/SavePipeline.h"
#include "tests/support/TestDirectory.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A save of "F" read as "read", the sysop's version "mine"; the merge puts
// "+mine" behind whatever the file holds now, or allows none when the file
// now begins with "!".
class Pipeline : public ::testing::Test {
protected:
    // The callbacks hold this and not copies of the fields, so values set later in a test still
    // count. Job and decisions are passed to SaveFile again and again, and a test may replace
    // single parts of them.
    Pipeline() {
        dir_.Enter();
        job_.path = dir_ / "F";
        job_.name = "F";
        job_.limit = 1000;
        job_.read = Bytes("read");
        job_.mine = Bytes("mine");
        job_.merge = [this](const std::vector<uint8_t>& now,
                            const ConflictResolver&) -> std::optional<std::vector<uint8_t>> {
            ++merges_;
            // The game's write lands after SaveFile has read now, so this merge works on bytes
            // that are already out of date. The merge's number goes into the content, which tells
            // the writes apart.
            if (gameWritesDuringMerge_ > 0) {
                --gameWritesDuringMerge_;
                dir_.Write("F", Bytes("game" + std::to_string(merges_)));
            }
            // No result means that no merge is possible, and this is what leads to the question in
            // changedFile.
            if (!now.empty() && now[0] == '!') return std::nullopt;
            std::vector<uint8_t> merged = now;
            const std::vector<uint8_t> tail = Bytes("+mine");
            merged.insert(merged.end(), tail.begin(), tail.end());
            return merged;
        };
        decisions_.writeWhenGone = [this] { return writeWhenGone_; };
        decisions_.changedFile = [this] {
            ++asked_;
            return choice_;
        };
        decisions_.conflicts = [](std::vector<MergedRecord>&) {};
        decisions_.versionNotKept = [](const std::string&) {};
    }
    std::string FileNow() const {
        const std::vector<uint8_t> bytes = dir_.Read("F");
        return {bytes.begin(), bytes.end()};
    }

    TestDirectory dir_;
    SaveJob job_;
    SaveDecisions decisions_;
    ChangedFileChoice choice_ = ChangedFileChoice::BackToTool;
    bool writeWhenGone_ = true;
    // Counts down by one with each merge, so it sets how many merges in a row find the file
    // changed under them.
    int gameWritesDuringMerge_ = 0;
    int merges_ = 0;
    int asked_ = 0;
};

TEST_F(Pipeline, WhatIsWrittenFollowsTheFileAsItIsNow) {
    // A file still as read takes the edits directly, and a changed one is merged without a
    // question. Only the failed merge asks, and the answer picks one of three results. All cases
    // run on one fixture, so choice_ and asked_ are set anew each time.
    const struct {
        const char* now;  // nullptr: the file is gone
        ChangedFileChoice choice;
        SaveResult result;
        const char* after;  // nullptr: gone still
        int asked;
    } cases[] = {
        {"read", ChangedFileChoice::BackToTool, SaveResult::Saved, "mine", 0},
        {"game", ChangedFileChoice::BackToTool, SaveResult::Saved, "game+mine", 0},
        {"!game", ChangedFileChoice::WriteOver, SaveResult::Saved, "mine", 1},
        {"!game", ChangedFileChoice::KeepTheirs, SaveResult::KeptTheirs, "!game", 1},
        {"!game", ChangedFileChoice::BackToTool, SaveResult::BackToTool, "!game", 1},
        {nullptr, ChangedFileChoice::BackToTool, SaveResult::Saved, "mine", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now ? c.now : "(gone)");
        // Removing a file that is not there is no error, so the first round and the one after a
        // missing file need no check.
        std::filesystem::remove(dir_ / "F");
        if (c.now) dir_.Write("F", Bytes(c.now));
        choice_ = c.choice;
        asked_ = 0;
        EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), c.result);
        EXPECT_EQ(FileNow(), c.after);
        EXPECT_EQ(asked_, c.asked);
    }
}

TEST_F(Pipeline, NothingIsWrittenWhenNothingWasEditedOrWouldChangeOrIsNotConfirmed) {
    dir_.Write("F", Bytes("read"));
    // mine still differs from read here, so the result rests on the edited flag alone and not on a
    // comparison of the bytes.
    job_.edited = false;
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::NothingEdited);
    job_.edited = true;
    job_.mine = Bytes("read");
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::Unchanged);
    job_.mine = Bytes("mine");
    std::vector<uint8_t> shownNow, shownBytes;
    // confirm is given the file as it is now and the bytes about to be written, and false stops
    // the save with the file untouched.
    decisions_.confirm = [&](const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes) {
        shownNow = now;
        shownBytes = bytes;
        return false;
    };
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::NotConfirmed);
    EXPECT_EQ(shownNow, Bytes("read"));
    EXPECT_EQ(shownBytes, Bytes("mine"));
    EXPECT_EQ(FileNow(), "read");
    std::filesystem::remove(dir_ / "F");
    writeWhenGone_ = false;
    // confirm is still set and would say no, yet the result is Gone, so the question about a
    // missing file comes first.
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::Gone);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "F"));
}

// The version is the file as the save read it just now, kept before the
// write begins; a file gone meanwhile keeps none.
TEST_F(Pipeline, TheVersionIsTheFileAsReadNowAndIsKeptBeforeTheWrite) {
    setenv("VEX_KEEP_VERSIONS", "10", 1);
    // 1095 bytes is the least a VEX.CFG version may hold. The two contents differ because the same
    // version twice in a row would be stored only once.
    const std::vector<uint8_t> asRead(1095, 'r'), game(1095, 'g');
    job_.path = dir_ / "VEX.CFG";
    job_.name = "VEX.CFG";
    job_.limit = 2000;
    job_.read = asRead;
    std::vector<KeptVersion> keptBeforeWrite;
    // Takes the place of the real write, so the list it makes shows what was already kept when
    // writing began. The file itself is not changed by it.
    job_.write = [&](const std::vector<uint8_t>&, const std::vector<uint8_t>&) {
        keptBeforeWrite = ListVersions(dir_.AsStateFolder(), "VEX.CFG").kept;
    };
    const struct {
        const char* what;
        std::optional<std::vector<uint8_t>> now;  // none: gone
        // The versions add up over the rounds: one after the first, two after the game's content.
        // The missing file adds none, so the count stays at 2.
        size_t kept;
    } cases[] = {{"as read", asRead, 1}, {"the game's since", game, 2}, {"gone", std::nullopt, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir_ / "VEX.CFG");
        if (c.now) dir_.Write("VEX.CFG", *c.now);
        keptBeforeWrite.clear();
        ASSERT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::Saved);
        ASSERT_EQ(keptBeforeWrite.size(), c.kept);
        if (c.now) {
            EXPECT_EQ(VersionBytes(dir_.AsStateFolder(), keptBeforeWrite.back()), *c.now);
        }
    }
    setenv("VEX_KEEP_VERSIONS", "0", 1);
}

TEST_F(Pipeline, AGameWriteDuringTheMergeIsMergedAgainAndNeverWrittenOver) {
    dir_.Write("F", Bytes("game0"));
    // The first merge gets "game0" while the game writes "game1", the second gets "game1" while it
    // writes "game2", and the third gets "game2" undisturbed.
    gameWritesDuringMerge_ = 2;
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::Saved);
    // The third merge met the file the game left after its second write.
    EXPECT_EQ(merges_, 3);
    EXPECT_EQ(FileNow(), "game2+mine");

    dir_.Write("F", Bytes("game"));
    merges_ = 0;
    // More writes than SaveFile is ready to follow, so it gives up with KeepsChanging. The file
    // must then hold the game's content and nothing of the edits.
    gameWritesDuringMerge_ = 100;
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::KeepsChanging);
    EXPECT_EQ(FileNow().substr(0, 4), "game");
    EXPECT_EQ(FileNow().find("mine"), std::string::npos);
}

TEST_F(Pipeline, TheSysopsWriteOverGoesOverTheFileAsItIsNowWhereTheJobSaysHow) {
    // Without this callback a write over puts down mine as it stands, as the table of cases above
    // shows. With it, the job builds the bytes from the file as it is now.
    job_.writeOver = [](const std::vector<uint8_t>& now) {
        std::vector<uint8_t> bytes = Bytes("over:");
        bytes.insert(bytes.end(), now.begin(), now.end());
        return bytes;
    };
    dir_.Write("F", Bytes("!game"));
    choice_ = ChangedFileChoice::WriteOver;
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::Saved);
    EXPECT_EQ(FileNow(), "over:!game");
    std::filesystem::remove(dir_ / "F");
    EXPECT_EQ(SaveFile(dir_.AsStateFolder(), job_, decisions_), SaveResult::Saved);
    // For a missing file the callback is given empty bytes, so nothing follows the prefix.
    EXPECT_EQ(FileNow(), "over:");
}

}  // namespace
