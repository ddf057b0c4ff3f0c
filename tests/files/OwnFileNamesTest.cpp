// The names VEX gives its own files, read back from literal names: each
// kind with its parts, and names that are almost one of them but are not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "files/OwnFileNames.h"

namespace {

using Kind = OwnFileKind;

// One literal name and the parts expected from it. The defaults stand for parts that a kind does
// not have, so a case lists values only as far as its last meaningful one, and the test also
// checks that the other parts stay empty.
struct Named {
    const char* name;
    Kind kind;
    // For mail this is the mail file's name as it was spelt, "Mail12.Dat" for instance; for
    // set-aside mail it is the part before ".deleted-".
    const char* file = "";
    const char* stamp = "";
    const char* host = "";
    pid_t pid = 0;
    const char* random = "";
    // -1 marks a name that is not mail, because 0 is a real number: mail0.dat.
    int mail = -1;
};

// File names contain dots, so a temporary name only splits correctly from its end: in
// ".PLAYER.DAT.20261225-110300.123456.bbs.7.ab.tmp" the last three parts before ".tmp" are host,
// process and random part, and everything before them is the file. The ending also decides between
// kinds: a temporary copy of a recovery file is a temporary, and "mail1.dat.recovery" is a
// recovery file, not mail.
TEST(OwnFileNames, EachKindIsReadWithItsParts) {
    const Named cases[] = {
        {".vex-rewrite-bbs.4711.00ff.journal", Kind::kJournal, "", "", "bbs", 4711, "00ff"},
        {".vex-rewrite-my-bbs-2.1.0123456789abcdef.journal", Kind::kJournal, "", "", "my-bbs-2", 1, "0123456789abcdef"},
        {".vex-rewrite-bbs.4711.00ff.kept", Kind::kSetAsideJournal, "", "", "bbs", 4711, "00ff"},
        {".vex-plan-bbs.4711.00ff.plan", Kind::kPlan, "", "", "bbs", 4711, "00ff"},
        {".vex-plan-bbs.4711.00ff.kept", Kind::kSetAsidePlan, "", "", "bbs", 4711, "00ff"},
        {".PLAYER.DAT.bbs.4711.00ff.tmp", Kind::kTemporary, "PLAYER.DAT", "", "bbs", 4711, "00ff"},
        {".VEX.CFG.Host-1.99.a.tmp", Kind::kTemporary, "VEX.CFG", "", "Host-1", 99, "a"},
        {".x.h.1.f.tmp", Kind::kTemporary, "x", "", "h", 1, "f"},
        {".PLAYER.DAT.20261225-110300.123456.bbs.7.ab.tmp", Kind::kTemporary, "PLAYER.DAT.20261225-110300.123456", "",
         "bbs", 7, "ab"},
        {"PLAYER.DAT.20261225-110300.123456", Kind::kKeptVersion, "PLAYER.DAT", "20261225-110300.123456"},
        {"VEX.CFG.19991231-235959.000000", Kind::kKeptVersion, "VEX.CFG", "19991231-235959.000000"},
        {"X.20261225-110300.123456", Kind::kKeptVersion, "X", "20261225-110300.123456"},
        {"PLAYER.DAT.recovery", Kind::kRecovery, "PLAYER.DAT"},
        {"MESSAGE.recovery", Kind::kRecovery, "MESSAGE"},
        {"mail1.dat.recovery", Kind::kRecovery, "mail1.dat"},
        {".LORDTXT.DAT.recovery.bbs.7.ab.tmp", Kind::kTemporary, "LORDTXT.DAT.recovery", "", "bbs", 7, "ab"},
        {"mail0.dat", Kind::kMail, "mail0.dat", "", "", 0, "", 0},
        {"mail3.dat", Kind::kMail, "mail3.dat", "", "", 0, "", 3},
        {"MAIL3.DAT", Kind::kMail, "MAIL3.DAT", "", "", 0, "", 3},
        {"Mail12.Dat", Kind::kMail, "Mail12.Dat", "", "", 0, "", 12},
        {"mail999999.dat", Kind::kMail, "mail999999.dat", "", "", 0, "", 999999},
        {"mail1.dat.deleted-T", Kind::kSetAsideMail, "mail1.dat", "T", "", 0, "", 1},
        {"MAIL3.DAT.deleted-20261225-110300.123456", Kind::kSetAsideMail, "MAIL3.DAT", "20261225-110300.123456", "", 0,
         "", 3},
    };
    for (const Named& c : cases) {
        // Adds the name to each failure message of this round, as the expectations alone would not
        // tell which case failed.
        SCOPED_TRACE(c.name);
        const std::optional<OwnFileName> parsed = ParseOwnFileName(c.name);
        // The optional is dereferenced below, so an unparsed name must end the test here.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->kind, c.kind);
        EXPECT_EQ(parsed->file, c.file);
        EXPECT_EQ(parsed->stamp, c.stamp);
        EXPECT_EQ(parsed->owner.host, c.host);
        EXPECT_EQ(parsed->owner.pid, c.pid);
        EXPECT_EQ(parsed->owner.random, c.random);
        EXPECT_EQ(parsed->mail, c.mail);
    }
}

// Each name breaks a rule that the accepted ones keep, so a loosened parser would take a
// stranger's file for one of VEX's own. Numbers have a single spelling: process 04711 and
// mail01.dat are refused for their leading zeros, and process 0 is refused too. Mail numbers have
// at most six digits: 999999 is read in the test above, 1234567 is refused here. A kept version's
// stamp has exactly 8, 6 and 6 digits, joined by "-" and ".".
TEST(OwnFileNames, NamesThatAreAlmostOursAreNone) {
    const char* const cases[] = {
        "",
        ".",
        "..",
        "PLAYER.DAT",
        "LORDTXT.DAT",
        "VEX.CFG",
        // journals: wrong suffix, missing parts, letters for the process, upper-case random part
        ".vex-rewrite-bbs.4711.00ff.journa",
        ".vex-rewrite-bbs.4711.00ff.journal.old",
        ".vex-rewrite-.journal",
        ".vex-rewrite-bbs.4711.journal",
        ".vex-rewrite-bbs..00ff.journal",
        ".vex-rewrite-bbs.47x1.00ff.journal",
        ".vex-rewrite-bbs.-4711.00ff.journal",
        ".vex-rewrite-bbs.0.00ff.journal",
        ".vex-rewrite-bbs.04711.00ff.journal",
        ".vex-rewrite-bbs.4711.00FF.journal",
        ".vex-rewrite-bbs.4711.00fg.journal",
        ".vex-rewrite-b_s.4711.00ff.journal",
        "vex-rewrite-bbs.4711.00ff.journal",
        ".vex-rewrite-bbs.4711.00ff.kep",
        ".vex-plan-bbs.4711.00ff.journal",
        ".vex-rewrite-bbs.4711.00ff.plan",
        ".vex-plan-bbs.4711.plan",
        // temporaries: no leading dot, no file, missing parts, a signed or lettered process
        "PLAYER.DAT.bbs.4711.00ff.tmp",
        "..bbs.4711.00ff.tmp",
        ".bbs.4711.00ff.tmp",
        ".PLAYER.DAT.bbs.4711.tmp",
        ".PLAYER.DAT.bbs.4711.00ff.tmpx",
        ".PLAYER.DAT.bbs.4711.00ff.TMP",
        ".PLAYER.DAT.bbs.+4711.00ff.tmp",
        ".PLAYER.DAT.bbs.pid.00ff.tmp",
        ".PLAYER.DAT.bbs.4711..tmp",
        ".tmp",
        // kept versions: stamps a digit short or long, letters for digits, wrong separators, no file
        "PLAYER.DAT.20261225-110300.12345",
        "PLAYER.DAT.20261225-110300.1234567",
        "PLAYER.DAT.2026122x-110300.123456",
        "PLAYER.DAT.20261225_110300.123456",
        "PLAYER.DAT.20261225-110300-123456",
        "PLAYER.DAT-20261225-110300.123456",
        ".20261225-110300.123456",
        "20261225-110300.123456",
        // recovery files: no file, a wrong suffix
        ".recovery",
        ".recovery.new",
        "LORDTXT.DAT.recovery.new",
        "PLAYER.DAT.recover",
        "PLAYER.DAT.recovery.old",
        "PLAYER.DAT.Recovery",
        // mail: a sign, leading junk or zeros, letters for digits, no number, a wrong suffix
        "mail.dat",
        "mail+1.dat",
        "mail-1.dat",
        "mail 1.dat",
        "mail01.dat",
        "mail00.dat",
        "xmail1.dat",
        "mail1x.dat",
        "mailone.dat",
        "mail1.da",
        "mail1.dat.bak",
        "mail1.txt",
        "mail1234567.dat",
        "mail99999999999999999999.dat",
        // set-aside mail: no stamp, not mail before it
        "mail1.dat.deleted-",
        "mail01.dat.deleted-T",
        "PLAYER.DAT.deleted-T",
        "mail1.dat.deleted",
    };
    // The quotes keep the empty name and names with a space visible in a failure message.
    for (const char* name : cases) EXPECT_FALSE(ParseOwnFileName(name)) << "'" << name << "'";
}

// The literal texts pin down the names as they stand on disk. Building and reading back alone
// would still succeed if both sides changed together, and files already written under the old form
// would no longer be recognised.
TEST(OwnFileNames, WhatIsBuiltReadsBackAsBuilt) {
    const NameOwner owner{"bbs", 4711, "00ff"};
    EXPECT_EQ(JournalName(owner), ".vex-rewrite-bbs.4711.00ff.journal");
    EXPECT_EQ(SetAsideJournalName(owner), ".vex-rewrite-bbs.4711.00ff.kept");
    EXPECT_EQ(PlanName(owner), ".vex-plan-bbs.4711.00ff.plan");
    EXPECT_EQ(SetAsidePlanName(owner), ".vex-plan-bbs.4711.00ff.kept");
    EXPECT_EQ(TemporaryFileName("PLAYER.DAT", owner), ".PLAYER.DAT.bbs.4711.00ff.tmp");
    EXPECT_EQ(KeptVersionName("PLAYER.DAT", "20261225-110300.123456"), "PLAYER.DAT.20261225-110300.123456");
    EXPECT_EQ(RecoveryFileName("PLAYER.DAT"), "PLAYER.DAT.recovery");
    EXPECT_EQ(MailFileName(0), "mail0.dat");
    EXPECT_EQ(MailFileName(12), "mail12.dat");
    EXPECT_EQ(SetAsideMailName(3, "T"), "mail3.dat.deleted-T");
    // The stamp is only regrouped: 20261225 becomes 2026-12-25, 110300 becomes 11:03:00, and the
    // six digits of the fraction stay as they are.
    EXPECT_EQ(ReadableTimeStamp("20261225-110300.123456"), "2026-12-25 11:03:00.123456 UTC");

    // This process's own names.
    const NameOwner here = ThisProcess();
    EXPECT_EQ(here.pid, getpid());
    EXPECT_EQ(here.host, ThisHost());
    EXPECT_EQ(here.random.size(), 16u);
    // A second call in the same process gives a new random part, so host and process number alone
    // need not tell two names apart.
    EXPECT_NE(ThisProcess().random, here.random);
    const std::optional<OwnFileName> journal = ParseOwnFileName(JournalName(here));
    // This runs with the real host name of the machine, so ThisHost() has to deliver a form that
    // the parser accepts; an underscore, for example, is refused in the test above.
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->kind, Kind::kJournal);
    EXPECT_EQ(journal->owner.host, here.host);
    EXPECT_EQ(journal->owner.pid, here.pid);
    EXPECT_EQ(journal->owner.random, here.random);
    const std::optional<OwnFileName> temporary = ParseOwnFileName(TemporaryFileName("LENEMY.DAT", here));
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->kind, Kind::kTemporary);
    EXPECT_EQ(temporary->file, "LENEMY.DAT");
    // Taken once and reused, because a second call could give a later time. It has to come in the
    // exact form of a kept version's stamp, or the name built from it would not be read back.
    const std::string stamp = TimeStamp();
    const std::optional<OwnFileName> kept = ParseOwnFileName(KeptVersionName("LENEMY.DAT", stamp));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->kind, Kind::kKeptVersion);
    EXPECT_EQ(kept->stamp, stamp);
    // Set-aside mail also accepts a free stamp such as "T", so what matters here is that the real
    // one comes back whole, including the dot inside it.
    const std::optional<OwnFileName> aside = ParseOwnFileName(SetAsideMailName(7, stamp));
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->kind, Kind::kSetAsideMail);
    EXPECT_EQ(aside->mail, 7);
    EXPECT_EQ(aside->stamp, stamp);
}

}  // namespace
