#include "files/PlannedChange.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "errors/RunTimeError.h"
#include "files/FileDescriptor.h"
#include "files/FileReplace.h"
#include "files/FileTools.h"
#include "files/OwnFileNames.h"
#include "files/OwnFiles.h"

namespace {

// Twice the largest file a tool writes (as read and as written), with room for the rest.
constexpr size_t kPlanLimit = (2 * (64u << 20)) + (16u << 20);

bool Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

// Never over a file that is there: the plan's order keeps every target free.
void RenameToFree(const PlannedRename& rename) {
    if (renameat2(AT_FDCWD, rename.from.c_str(), AT_FDCWD, rename.to.c_str(), RENAME_NOREPLACE) == 0) return;
    int cause = errno;
    if (cause == EINVAL || cause == ENOSYS) {
        if (Exists(rename.to)) {
            cause = EEXIST;
        } else if (::rename(rename.from.c_str(), rename.to.c_str()) == 0) {
            return;
        } else {
            cause = errno;
        }
    }
    throw RunTimeError(cause, rename.from + ": cannot rename to " + rename.to + " (" + std::strerror(cause) + ")",
                       cause);
}

// Puts the first `done` renames back, last first; false when one would not go back.
bool Undo(const std::vector<PlannedRename>& renames, size_t done) {
    bool all = true;
    for (size_t i = done; i-- > 0;) all = ::rename(renames[i].to.c_str(), renames[i].from.c_str()) == 0 && all;
    return all;
}

// The plan in the state folder, locked while its change runs so that no other start finishes it meanwhile.
class PlanFile {
public:
    static PlanFile Write(const StateFolder& state, const ChangePlan& plan) {
        const std::vector<uint8_t> bytes = PlanBytes(plan);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string path = state.File(PlanName(ThisProcess()));
            Descriptor file = Descriptor::Own(CreateOwnFile(path.c_str(), 0600));
            if (!file.IsOpen() && errno == EEXIST) continue;
            if (!file.IsOpen()) FileFailHost(errno, EACCES, path, "cannot create");
            std::optional<WriteFailure> failure;
            if (flock(file.Get(), LOCK_EX) != 0) failure = WriteFailure{"lock failed", errno};
            if (!failure) failure = WriteAllAt(file.Get(), bytes.data(), bytes.size(), 0);
            if (!failure && fsync(file.Get()) != 0) failure = WriteFailure{"flush failed", errno};
            if (!failure && !FlushDirectory(state.Path())) failure = WriteFailure{"flush of its folder failed", errno};
            if (!failure) return PlanFile(std::move(file), path, state.Path());
            unlink(path.c_str());
            FileFailWrite(path, *failure);
        }
        FileFailHost(EEXIST, EEXIST, state.Path(), "cannot create a plan in");
    }

    PlanFile(Descriptor file, std::string path, std::string folder)
        : file_(std::move(file)), path_(std::move(path)), folder_(std::move(folder)) {}

    // The change is done, or undone: the plan goes.
    void Remove() {
        unlink(path_.c_str());
        FlushDirectory(folder_);
        file_.Close();
    }

private:
    Descriptor file_;
    std::string path_;
    std::string folder_;
};

// The file as it is now; nothing when it cannot be read.
std::optional<std::vector<uint8_t>> Contents(const std::string& path, size_t limit) {
    int error = 0;
    const Descriptor file = Descriptor::TryOpen(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK, 0, error);
    if (!file.IsOpen()) return std::nullopt;
    try {
        return ReadUpTo(file, path, limit);
    } catch (const RunTimeError&) {
        return std::nullopt;
    }
}

// Whether the file holds exactly bytes now; false when it cannot be read.
bool Holds(const std::string& path, const std::vector<uint8_t>& bytes) {
    return Contents(path, bytes.size() + 1) == bytes;
}

// How many of the renames are done, as the names in the folder show; nothing
// when they match no point of the plan, or more than one.
std::optional<size_t> RenamesDone(const std::vector<PlannedRename>& renames) {
    std::map<std::string, bool> expected;  // a name, and whether it is there before the first rename
    for (const PlannedRename& rename : renames) expected[rename.to] = false;
    for (const PlannedRename& rename : renames) expected[rename.from] = true;
    std::map<std::string, bool> now;
    for (const auto& [name, there] : expected) now[name] = Exists(name);
    std::optional<size_t> done;
    for (size_t step = 0;; ++step) {
        if (expected == now) {
            if (done) return std::nullopt;
            done = step;
        }
        if (step == renames.size()) return done;
        expected[renames[step].from] = false;
        expected[renames[step].to] = true;
    }
}

bool IsMailName(const std::string& path) {
    const std::optional<OwnFileName> name = ParseOwnFileName(path.substr(path.rfind('/') + 1));
    return name && (name->kind == OwnFileKind::kMail || name->kind == OwnFileKind::kSetAsideMail);
}

// Why the plan's files are not the ones it was made for; nothing when they
// are, with how many renames are done.
std::optional<std::string> Misfit(const ChangePlan& plan, const std::string& lordFolder, size_t& done) {
    if (plan.folder != lordFolder) return "it is of " + plan.folder + ", not of the LORD folder " + lordFolder;
    if (DirectoryOf(plan.file) != plan.folder) return "it names " + plan.file + ", outside its folder";
    for (const PlannedRename& rename : plan.renames)
        for (const std::string& name : {rename.from, rename.to})
            if (DirectoryOf(name) != plan.folder || !IsMailName(name))
                return "it names " + name + ", which is no mail file of its folder";
    struct stat status {};
    if (lstat(plan.file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return plan.file + " is not a file";
    if (IdentityOf(status) != plan.identity && !Holds(plan.file, plan.bytes))
        return plan.file + " is another file than the one the delete was made for";
    const std::optional<size_t> renamed = RenamesDone(plan.renames);
    if (!renamed) return "the mail files are not where it expects them";
    done = *renamed;
    return std::nullopt;
}

// A plan found at the start, held by this program while it is acted on.
struct Interrupted {
    std::string path;
    Descriptor file;  // locked
    ChangePlan plan;
};

PlannedFile AsPlanned(const ChangePlan& plan, const std::vector<uint8_t>& now) {
    if (plan.read.empty() || now == plan.read) return {PlannedFile::Step::Write, plan.bytes, ""};
    return {PlannedFile::Step::Refuse, {}, plan.file + " changed since the delete was made"};
}

// What the file is to become, as it is now: nothing when it holds that already.
PlannedFile Planned(const ChangePlan& plan, const PlannedFileOf& fileOf) {
    const std::optional<std::vector<uint8_t>> now = Contents(plan.file, kPlanLimit);
    if (!now) return {PlannedFile::Step::Wait, {}, plan.file + " cannot be read"};
    if (*now == plan.bytes) return {PlannedFile::Step::Write, {}, ""};
    PlannedFile planned = fileOf ? fileOf(plan, *now) : AsPlanned(plan, *now);
    if (planned.step == PlannedFile::Step::Write && planned.bytes == *now) planned.bytes.clear();
    return planned;
}

enum class Finished { Done, Left, SetAside };

// The plans in the state folder, with who made each.
std::vector<std::pair<std::string, NameOwner>> PlansIn(const StateFolder& state) {
    std::vector<std::pair<std::string, NameOwner>> plans;
    DIR* dir = opendir(state.Path().c_str());
    if (dir == nullptr) return plans;
    while (const dirent* entry = readdir(dir))
        if (const std::optional<OwnFileName> name = ParseOwnFileName(entry->d_name);
            name && name->kind == OwnFileKind::kPlan)
            plans.emplace_back(state.File(entry->d_name), name->owner);
    closedir(dir);
    return plans;
}

// Carries out the steps after the first `done`; the line for the sysop.
Finished Finish(const StateFolder& state, Interrupted& found, size_t done, const PlannedFileOf& fileOf,
                std::string& line) {
    const ChangePlan& plan = found.plan;
    const std::string interrupted = plan.file + ": a delete was interrupted";
    try {
        // The file's new bytes are worked out before any rename, so that a
        // plan that must wait leaves the mail where it is.
        PlannedFile planned = Planned(plan, fileOf);
        for (size_t step = done; planned.step == PlannedFile::Step::Write && step < plan.renames.size(); ++step)
            RenameToFree(plan.renames[step]);
        // Again after the renames: the game may have written meanwhile.
        if (planned.step == PlannedFile::Step::Write && !planned.bytes.empty()) planned = Planned(plan, fileOf);
        switch (planned.step) {
            case PlannedFile::Step::Wait:
                line = interrupted + " and waits: " + planned.note + "; the next start tries again.";
                return Finished::Left;
            case PlannedFile::Step::Refuse:
                line = interrupted + " and is left as it is: " + planned.note;
                return Finished::SetAside;
            case PlannedFile::Step::Write:
                if (!planned.bytes.empty()) ReplaceFile(state, plan.file, planned.bytes);
                line = interrupted + "; it is finished now: the mail files follow their players" +
                       (planned.note.empty() ? "" : "; " + planned.note) + ".";
                break;
        }
    } catch (const RunTimeError& failed) {
        line = interrupted + " and could not be finished (" + failed.what() + "); the next start tries again.";
        return Finished::Left;
    }
    PlanFile(std::move(found.file), found.path, state.Path()).Remove();
    return Finished::Done;
}

}  // namespace

void CarryOutPlan(const StateFolder& state, const ChangePlan& plan,
                  const std::function<void(const std::vector<uint8_t>&)>& replace) {
    // Its moves would start from mail another change has half moved.
    if (const auto plans = PlansIn(state); !plans.empty())
        FileFail(EBUSY, plans.front().first,
                 "is a delete not finished yet (a start of VEX while nobody plays finishes it); nothing is changed");
    PlanFile written = PlanFile::Write(state, plan);
    size_t done = 0;
    try {
        for (; done < plan.renames.size(); ++done) RenameToFree(plan.renames[done]);
        if (replace)
            replace(plan.bytes);
        else
            ReplaceFile(state, plan.file, plan.bytes);
    } catch (const RunTimeError&) {
        // Mail that would not go back stays planned: the next start finishes the change instead.
        if (Undo(plan.renames, done)) written.Remove();
        throw;
    }
    written.Remove();
}

std::vector<std::string> FinishInterruptedPlans(const StateFolder& state, const std::string& lordFolder,
                                                const PlannedFileOf& fileOf) {
    if (state.Refusal()) return {};  // the rewrites' line names it
    std::vector<std::string> lines;
    for (const auto& [path, owner] : PlansIn(state)) {
        std::optional<Interrupted> found;
        try {
            Descriptor file = OpenOwnFile(path);
            if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;  // its change is running
            std::optional<ChangePlan> plan = ParsePlan(ReadUpTo(file, path, kPlanLimit));
            if (!plan) {
                unlink(path.c_str());  // cut short before its first step
                continue;
            }
            found.emplace(Interrupted{path, std::move(file), std::move(*plan)});
        } catch (const RunTimeError& refused) {
            lines.push_back(std::string(refused.what()) + ": not a plan of VEX's own; left alone.");
            continue;
        }
        if (lordFolder.empty()) {
            // Nothing to check it against (no VEX.CFG yet): a later start finishes it.
            lines.push_back(found->plan.file + ": a delete was interrupted; it is finished at the next start of VEX.");
            continue;
        }
        size_t done = 0;
        std::string line;
        bool setAside = true;
        if (const std::optional<std::string> why = Misfit(found->plan, lordFolder, done))
            line = found->plan.file + ": a delete was interrupted and is left as it is: " + *why;
        else
            setAside = Finish(state, *found, done, fileOf, line) == Finished::SetAside;
        if (setAside) {
            const std::string kept = state.File(SetAsidePlanName(owner));
            ::rename(path.c_str(), kept.c_str());
            line += "; its plan is kept in " + kept + ".";
        }
        lines.push_back(line);
    }
    return lines;
}
