// A delete's plan found at a start: finished forward from wherever a kill
// stopped it, set aside when its files are not the ones it was made for,
// left alone when it is not VEX's own.
#include "files/PlannedChange.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bytes/Fnv1a.h"
#include "errors/RunTimeError.h"
#include "files/ChangePlan.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

const std::string kPlanName = ".vex-plan-bbs.4711.00ff.plan";

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Device and inode: they stay when a file is written in place and change when another is renamed
// over it, which the cases below rely on.
FileIdentity IdentityOfFile(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return {status.st_dev, status.st_ino};
}

using Files = std::map<std::string, std::string>;

// The text names whom the mail is for, so the folder shows which file went where whatever it is
// called now. MAIL3.DAT is in capitals although the plan moves it to mail2.dat in small letters.
const Files kBefore = {
    {"PLAYER.DAT", "old"},       {"mail0.dat", "for Grimtooth"}, {"mail1.dat", "for Ravenna"},
    {"mail2.dat", "for Skarab"}, {"MAIL3.DAT", "for Mossback"},
};
// What the three renames give: mail1.dat goes to mail1.dat.deleted-T, mail2.dat to mail1.dat and
// MAIL3.DAT to mail2.dat; mail0.dat is in front of the deleted player's and stays.
const Files kFinished = {
    {"PLAYER.DAT", "new"},         {"mail0.dat", "for Grimtooth"},         {"mail1.dat", "for Skarab"},
    {"mail2.dat", "for Mossback"}, {"mail1.dat.deleted-T", "for Ravenna"},
};

// Four players with mail, the second deleted: its mail set aside, the two
// behind it moved down, then PLAYER.DAT replaced; the plan in the state folder.
struct Delete {
    Delete() {
        // The files come first, because the plan takes the identity of PLAYER.DAT as it is on
        // disk.
        for (const auto& [name, text] : kBefore) lord.Write(name, Bytes(text));
        // "new" is what PLAYER.DAT is to become and "old" what it held when read. The renames go
        // in this order because each frees the name the next one takes: mail2.dat moved first
        // would replace the deleted player's mail1.dat.
        plan = {lord.Path(),
                lord / "PLAYER.DAT",
                IdentityOfFile(lord / "PLAYER.DAT"),
                Bytes("new"),
                Bytes("old"),
                {},
                {{lord / "mail1.dat", lord / "mail1.dat.deleted-T"},
                 {lord / "mail2.dat", lord / "mail1.dat"},
                 {lord / "MAIL3.DAT", lord / "mail2.dat"}}};
    }

    // Writes the plan as it stands at the call, so a test that alters plan must do so first.
    void Plant() const { state.Write(kPlanName, PlanBytes(plan)); }

    // The folder as a kill after the first `done` renames leaves it.
    void RenamedUpTo(size_t done) const {
        for (size_t i = 0; i < done; ++i) fs::rename(plan.renames[i].from, plan.renames[i].to);
    }

    Files Folder() const {
        Files files;
        for (const std::string& name : lord.Names()) {
            const std::vector<uint8_t> bytes = lord.Read(name);
            files[name] = std::string(bytes.begin(), bytes.end());
        }
        return files;
    }

    std::vector<std::string> Finish() const { return FinishInterruptedPlans(state.AsStateFolder(), lord.Path()); }

    TestDirectory lord;
    TestDirectory state;
    ChangePlan plan;
};

TEST(ChangePlan, IsReadBackAsWrittenAndNotWhenCutShortOrChanged) {
    const Delete d;
    const std::vector<uint8_t> bytes = PlanBytes(d.plan);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "VEXPLAN2");
    EXPECT_EQ(ParsePlan(bytes), d.plan);
    // Every shorter length, from nothing to one byte short, has to be refused.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(ParsePlan({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)})) << size;
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::vector<uint8_t> changed = bytes;
        // Flips one bit in one byte at a time, so the leading mark and the last byte are covered
        // as well as the texts.
        changed[at] ^= 0x20;
        EXPECT_FALSE(ParsePlan(changed)) << at;
    }
}

// An earlier VEX's plan (VEXPLAN1: no file as read, no places): eight-byte
// little-endian numbers, texts with their length first, an FNV-1a sum last.
TEST(ChangePlan, OneOfAnEarlierVexIsStillRead) {
    Delete d;
    std::vector<uint8_t> old = Bytes("VEXPLAN1");
    const auto number = [&old](uint64_t value) {
        // Lowest byte first: 0x0102 becomes 02 01 and six zeros.
        for (int i = 0; i < 8; ++i) old.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    const auto text = [&](const auto& bytes) {
        number(bytes.size());
        old.insert(old.end(), bytes.begin(), bytes.end());
    };
    number(d.plan.identity.device);
    number(d.plan.identity.inode);
    text(d.plan.folder);
    text(d.plan.file);
    text(d.plan.bytes);
    number(d.plan.renames.size());
    for (const PlannedRename& rename : d.plan.renames) {
        text(rename.from);
        text(rename.to);
    }
    // The sum is worked out before number appends it, so it covers the bytes in front of it and
    // not itself.
    number(Fnv1a(old.data(), old.size()));
    // The old format has no bytes as read, so the plan expected from it has none either.
    d.plan.read.clear();
    EXPECT_EQ(ParsePlan(old), d.plan);
}

TEST(InterruptedPlans, AreFinishedForwardFromWhereverAKillStoppedThem) {
    const struct {
        // Number of renames done before the kill. PLAYER.DAT is replaced after the third, so the
        // new bytes occur together with 3 alone.
        size_t renamed;
        const char* player;  // what PLAYER.DAT holds: the old bytes, or the new ones
        bool inPlace;        // the new ones written over the very file
    } cases[] = {{0, "old", false}, {1, "old", false}, {2, "old", false},
                 {3, "old", false}, {3, "new", false}, {3, "new", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.renamed) + " renamed, PLAYER.DAT " + c.player + (c.inPlace ? " in place" : ""));
        const Delete d;
        d.Plant();
        d.RenamedUpTo(c.renamed);
        // Written in place the file keeps the identity in the plan; renamed over, as below, it has
        // another, and its bytes show that the plan's last step is done.
        if (c.inPlace) {
            d.lord.Write("PLAYER.DAT", Bytes(c.player));
        } else if (c.player != std::string("old")) {
            d.lord.Write("fresh", Bytes(c.player));
            fs::rename(d.lord / "fresh", d.lord / "PLAYER.DAT");
        }
        EXPECT_EQ(d.Finish(), std::vector<std::string>({d.lord / "PLAYER.DAT" +
                                                        ": a delete was interrupted; it is finished now: the mail "
                                                        "files follow their players."}));
        // One expected folder for six starting points: steps already done are not done again, and
        // the rest follow.
        EXPECT_EQ(d.Folder(), kFinished);
        EXPECT_TRUE(d.state.Names().empty()) << "the plan stays";
        EXPECT_TRUE(d.Finish().empty()) << "finished twice";
    }
}

TEST(InterruptedPlans, OneCutShortBeforeItsFirstStepGoesAndNothingIsDone) {
    const Delete d;
    std::vector<uint8_t> cut = PlanBytes(d.plan);
    // One byte less is enough for ParsePlan to refuse. A plan that is not whole was cut short
    // before a rename was made, so it is removed without a word.
    cut.pop_back();
    d.state.Write(kPlanName, cut);
    EXPECT_TRUE(d.Finish().empty());
    EXPECT_EQ(d.Folder(), kBefore);
    EXPECT_TRUE(d.state.Names().empty());
}

TEST(InterruptedPlans, WaitForAStartThatKnowsTheLordFolder) {
    const Delete d;
    d.Plant();
    d.RenamedUpTo(1);
    // An empty path stands for a LORD folder not known yet: the delete is reported, the plan
    // stays, and the later Finish does the work.
    EXPECT_EQ(FinishInterruptedPlans(d.state.AsStateFolder(), ""),
              std::vector<std::string>(
                  {d.lord / "PLAYER.DAT" + ": a delete was interrupted; it is finished at the next start of VEX."}));
    EXPECT_EQ(d.state.Names(), std::vector<std::string>({kPlanName}));
    EXPECT_EQ(d.Finish().size(), 1u);
    EXPECT_EQ(d.Folder(), kFinished);
}

TEST(InterruptedPlans, OneWhoseFilesAreNotItsOwnIsSetAsideAndNothingOfItDone) {
    const TestDirectory elsewhere;
    const struct {
        const char* what;
        // Runs before Plant, so it can alter the plan that gets written as well as the files.
        std::function<void(Delete&)> change;
        std::function<std::string(const Delete&)> why;
    } cases[] = {
        {"of another LORD folder", [&](Delete& d) { d.plan.folder = elsewhere.Path(); },
         [&](const Delete& d) { return "it is of " + elsewhere.Path() + ", not of the LORD folder " + d.lord.Path(); }},
        {"PLAYER.DAT another file",
         [](Delete& d) {
             // The same bytes in a new file: the identity alone differs.
             d.lord.Write("fresh", Bytes("old"));
             fs::rename(d.lord / "fresh", d.lord / "PLAYER.DAT");
         },
         [](const Delete& d) {
             return d.lord / "PLAYER.DAT" + " is another file than the one the delete was made for";
         }},
        {"PLAYER.DAT written since, in place",
         [](Delete& d) { std::ofstream(d.lord / "PLAYER.DAT", std::ios::trunc) << "mid"; },
         [](const Delete& d) { return d.lord / "PLAYER.DAT" + " changed since the delete was made"; }},
        {"a mail file gone", [](Delete& d) { fs::remove(d.lord / "mail2.dat"); },
         [](const Delete&) { return std::string("the mail files are not where it expects them"); }},
        {"a rename of PLAYER.DAT",
         [](Delete& d) {
             // Stands after three good renames, so the plan has to be checked as a whole before
             // the first one is made.
             d.plan.renames.push_back({d.lord / "PLAYER.DAT", d.lord / "x"});
         },
         [](const Delete& d) { return "it names " + d.lord / "PLAYER.DAT" + ", which is no mail file of its folder"; }},
        {"a mail file outside the folder", [&](Delete& d) { d.plan.renames[0].to = elsewhere / "mail1.dat"; },
         [&](const Delete&) {
             return "it names " + elsewhere / "mail1.dat" + ", which is no mail file of its folder";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Delete d;
        c.change(d);
        d.Plant();
        // Taken after the change, since a case may itself have removed or rewritten a file;
        // kBefore would not fit.
        const Files before = d.Folder();
        EXPECT_EQ(d.Finish(),
                  std::vector<std::string>(
                      {d.lord / "PLAYER.DAT" + ": a delete was interrupted and is left as it is: " + c.why(d) +
                       "; its plan is kept in " + d.state / ".vex-plan-bbs.4711.00ff.kept" + "."}));
        EXPECT_EQ(d.Folder(), before);
        EXPECT_EQ(d.state.Names(), std::vector<std::string>({".vex-plan-bbs.4711.00ff.kept"}));
    }
}

// What the file is to become is worked out before any mail moves: a plan
// that must wait (the game is played) moves nothing; a merge with the
// game's writes since is what the file becomes, and is named.
TEST(InterruptedPlans, TheFileBecomesWhatItsMakerSaysBeforeAnyMailMoves) {
    const auto waits = [](const ChangePlan&, const std::vector<uint8_t>&) {
        return PlannedFile{PlannedFile::Step::Wait, {}, "the game marks Skarab as playing"};
    };
    const auto merges = [](const ChangePlan& plan, const std::vector<uint8_t>& now) {
        // The maker gets the plan and the file's present bytes, so it can tell what the game added
        // to what was read.
        EXPECT_EQ(plan.read, Bytes("old"));
        EXPECT_EQ(now, Bytes("old, and the game's"));
        return PlannedFile{PlannedFile::Step::Write, Bytes("new, and the game's"), "what the game wrote is kept"};
    };
    {
        const Delete d;
        d.Plant();
        // One rename is already done, so the folder is half moved and must stay just so while the
        // plan waits.
        d.RenamedUpTo(1);
        const Files before = d.Folder();
        EXPECT_EQ(FinishInterruptedPlans(d.state.AsStateFolder(), d.lord.Path(), waits),
                  std::vector<std::string>({d.lord / "PLAYER.DAT" +
                                            ": a delete was interrupted and waits: the game marks Skarab as "
                                            "playing; the next start tries again."}));
        EXPECT_EQ(d.Folder(), before);
        EXPECT_EQ(d.state.Names(), std::vector<std::string>({kPlanName}));
    }
    {
        const Delete d;
        d.Plant();
        d.RenamedUpTo(2);
        // Truncated and written in place, so the file is still the plan's by identity and the
        // maker is asked about the changed bytes. Finish, which passes no maker, sets a plan aside
        // when its file changed like this.
        std::ofstream(d.lord / "PLAYER.DAT", std::ios::trunc) << "old, and the game's";
        EXPECT_EQ(FinishInterruptedPlans(d.state.AsStateFolder(), d.lord.Path(), merges),
                  std::vector<std::string>({d.lord / "PLAYER.DAT" +
                                            ": a delete was interrupted; it is finished now: the mail files follow "
                                            "their players; what the game wrote is kept."}));
        Files finished = kFinished;
        finished["PLAYER.DAT"] = "new, and the game's";
        EXPECT_EQ(d.Folder(), finished);
        EXPECT_TRUE(d.state.Names().empty());
    }
}

// A new change would move mail that an unfinished one has half moved.
TEST(InterruptedPlans, NoNewChangeIsMadeWhileOneIsUnfinished) {
    const Delete d;
    d.Plant();
    d.RenamedUpTo(1);
    const Files before = d.Folder();
    ChangePlan another = d.plan;
    // Touches mail0.dat, which the unfinished plan does not name: that a plan is pending is reason
    // enough.
    another.renames = {{d.lord / "mail0.dat", d.lord / "mail0.dat.deleted-U"}};
    try {
        CarryOutPlan(d.state.AsStateFolder(), another);
        ADD_FAILURE() << "carried out";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(std::string(e.what()), d.state / kPlanName +
                                             ": is a delete not finished yet (a start of VEX while nobody plays "
                                             "finishes it); nothing is changed");
    }
    EXPECT_EQ(d.Folder(), before);
    EXPECT_EQ(d.state.Names(), std::vector<std::string>({kPlanName}));
}

TEST(InterruptedPlans, OneNotOfVexsOwnIsLeftAlone) {
    const struct {
        const char* what;
        std::function<void(const Delete&)> plant;
        const char* why;
        bool needsRoot = false;
    } cases[] = {
        {"a link",
         [](const Delete& d) {
             // The link's target is a whole, valid plan, so the link itself is the reason for
             // refusing.
             d.state.Write("elsewhere", PlanBytes(d.plan));
             fs::create_symlink(d.state / "elsewhere", d.state / kPlanName);
         },
         "is a symbolic link"},
        {"a second name",
         [](const Delete& d) {
             d.Plant();
             fs::create_hard_link(d.state / kPlanName, d.state / "elsewhere");
         },
         "has 2 names (hard links)"},
        {"forged by another user in a folder others may write",
         [](const Delete& d) {
             // Open to others just long enough for another user to put the plan there. Closed
             // again, the folder passes and the plan's owner is what is refused.
             chmod(d.state.Path().c_str(), 0777);
             EXPECT_EQ(AsOtherUser([&] {
                           d.Plant();
                           return 0;
                       }),
                       0);
             chmod(d.state.Path().c_str(), 0700);
         },
         "belongs to another user", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && geteuid() != 0) continue;
        const Delete d;
        c.plant(d);
        // The cases leave different files beside the plan, so the names to expect are taken before
        // Finish runs.
        const std::vector<std::string> names = d.state.Names();
        EXPECT_EQ(d.Finish(), std::vector<std::string>(
                                  {d.state / kPlanName + ": " + c.why + ": not a plan of VEX's own; left alone."}));
        EXPECT_EQ(d.Folder(), kBefore);
        EXPECT_EQ(d.state.Names(), names);
    }
}

}  // namespace
