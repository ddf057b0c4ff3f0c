#pragma once
// The names VEX gives the files it makes, each builder beside its parser:
// what a directory entry's name is to VEX, and its parts.
//
//   .vex-rewrite-HOST.PID.RANDOM.journal  the journal of a rewrite in place
//   .vex-rewrite-HOST.PID.RANDOM.kept     one whose file could not be put back
//   .vex-plan-HOST.PID.RANDOM.plan        the plan of a change of several files
//   .vex-plan-HOST.PID.RANDOM.kept        one that could not be finished
//   .FILE.HOST.PID.RANDOM.tmp             a new version of FILE, not yet renamed over it
//                                         (FILE.recovery's too, as a hang-up writes it)
//   FILE.20261225-110300.123456           a kept version of FILE (UTC)
//   FILE.recovery                         the edits of FILE a program could not save
//   mailN.dat                             LORD's mail of player N (any case)
//   mailN.dat.deleted-STAMP               the mail of a deleted player, set aside
//
// HOST is the host's name with every character but letters, digits and '-'
// made '-', PID the process's number, RANDOM lowercase hexadecimal digits.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

// Who made a unique name: this host, this process, a random part.
struct NameOwner {
    std::string host;
    pid_t pid = 0;
    std::string random;
};
// This host's name as a name's part ("host" when it has none).
std::string ThisHost();
// This host and process, with a fresh random part.
NameOwner ThisProcess();
// "HOST.PID.RANDOM"
std::string OwnerPart(const NameOwner& owner);

// Now, as a name's part that sorts by time: "20261225-110300.123456" (UTC).
std::string TimeStamp();
// The stamp as the sysop reads it, to the microsecond, so that versions
// kept within one second tell apart: "2026-12-25 11:03:00.123456 UTC".
std::string ReadableTimeStamp(std::string_view stamp);

std::string JournalName(const NameOwner& owner);
std::string SetAsideJournalName(const NameOwner& owner);
std::string PlanName(const NameOwner& owner);
std::string SetAsidePlanName(const NameOwner& owner);
std::string TemporaryFileName(std::string_view file, const NameOwner& owner);
std::string KeptVersionName(std::string_view file, std::string_view stamp);
std::string RecoveryFileName(std::string_view file);
// "mail" + the recipient's position among the live players + ".dat".
std::string MailFileName(int recipient);
std::string SetAsideMailName(int recipient, std::string_view stamp);

enum class OwnFileKind {
    kJournal,
    kSetAsideJournal,
    kPlan,
    kSetAsidePlan,
    kTemporary,
    kKeptVersion,
    kRecovery,
    kMail,
    kSetAsideMail,
};

struct OwnFileName {
    OwnFileKind kind{};
    // The file it belongs to ("PLAYER.DAT"): of a temporary, a kept version,
    // a recovery file; of set-aside mail the mail file as its name spells it.
    std::string file;
    std::string stamp;  // of a kept version or set-aside mail
    NameOwner owner;    // of a journal, a plan or a temporary
    int mail = -1;      // the number of mail or of set-aside mail
};

// What the name of a directory entry is to VEX; nothing for any other name.
std::optional<OwnFileName> ParseOwnFileName(std::string_view name);
