// Every save, with each of its system calls failing in turn (ENOSPC, EIO),
// in a folder that takes new files and in one that does not (the file is
// then rewritten in place): the file is afterwards the old one byte for byte
// or the new one complete, no temporary file is left, the program ends with
// the right error number and the terminal is as it was. And a save killed
// at any of its calls leaves the old file or the new one, what the game
// wrote into a record since stays after the next start, and nothing is left
// that the next save does not take away; a killed delete leaves every mail file
// with its player once the next start has finished it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/PtyRunner.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUpKey = "\x1b[A";
constexpr std::string_view kDownKey = "\x1b[B";

std::optional<std::vector<uint8_t>> Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> Names(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
    return names;
}

// Every file of a folder and its bytes; the time in the name of a mail file
// set aside is left out, as it differs from run to run.
std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& directory) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        if (const size_t aside = name.find(".deleted-"); aside != std::string::npos) name.resize(aside + 9);
        files[name] = *Contents(entry.path());
    }
    return files;
}

// Keys that make the program save once and end; a failed save ends it on the way.
using Drive = std::function<void(PtyRunner&)>;

void Key(PtyRunner& run, std::string_view keys) {
    run.Send(keys);
    run.ReadFor(100);
}

bool Gone(PtyRunner& run, std::string_view text) {
    return run.WaitFor([text](const VtermScreen& s) { return !s.Contains(text); });
}

// Quit from the main menu line the cursor is on: `downs` lines above Quit.
void QuitFromLine(PtyRunner& run, int downs) {
    if (!run.WaitForText("Quit Vexillum")) return;
    for (int i = 0; i < downs; ++i) Key(run, kDownKey);
    Key(run, "\r");
}

// The name of the file the last "not saved" box named, and the screen that
// showed it; empty when none was shown.
std::string notSavedFile;
std::string notSavedScreen;

// A save that fails shows the box naming the file; L leaves without saving
// (then afterLeave). tool is a text the tool's screen shows.
void LeaveIfNotSaved(PtyRunner& run, std::string_view tool, std::string_view afterLeave = {}) {
    run.WaitFor([tool](const VtermScreen& s) { return s.Contains("could not be saved") || !s.Contains(tool); });
    for (const char* name :
         {"PLAYER.DAT", "LENEMY.DAT", "TRAINERS.DAT", "LORDTXT.DAT", "VEX.CFG", "mail0.dat", "mail1.dat"})
        if (run.Screen().Contains(std::string(name) + " could not be saved")) notSavedFile = name;
    if (!run.Screen().Contains("could not be saved")) return;
    notSavedScreen = run.Screen().Text();
    Key(run, "l");
    if (!afterLeave.empty()) Key(run, afterLeave);
    Gone(run, tool);
}

// VEX: the player editor opened, a yes/no flipped (or the player that many
// records on from the first deleted), left with Esc.
void ChangePlayers(PtyRunner& run, std::optional<int> remove) {
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("Player Editor")) << run.Screen().Text();
    if (remove) {
        for (int i = 0; i < *remove; ++i) Key(run, "+");
        Key(run, "\x1b[3~");
        Key(run, "y");
    } else {
        for (int i = 0; i < 6; ++i) Key(run, kDownKey);
        Key(run, "\r");
    }
    Key(run, PtyRunner::kEsc);
    LeaveIfNotSaved(run, "Player Editor");
    if (run.Screen().Contains("Player Editor")) return;
    Key(run, kUpKey);
    Key(run, "\r");
}
void EditPlayers(PtyRunner& run) { ChangePlayers(run, std::nullopt); }
void DeletePlayer(PtyRunner& run) { ChangePlayers(run, 0); }
void DeleteSecondPlayer(PtyRunner& run) { ChangePlayers(run, 1); }

// VEX: the first monster renamed, the monster editor left with Esc.
void EditMonsters(PtyRunner& run) {
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Key(run, kDownKey);
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("(1/131)")) << run.Screen().Text();
    Key(run, "\r");
    Key(run, "Rat\r");
    Key(run, PtyRunner::kEsc);
    LeaveIfNotSaved(run, "(1/131)");
    if (run.Screen().Contains("(1/131)")) return;
    Key(run, kUpKey);
    Key(run, kUpKey);
    Key(run, "\r");
}

// VEX: the first master renamed in the small menu's masters editor, left with Esc.
void EditMasters(PtyRunner& run) {
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    for (int i = 0; i < 4; ++i) Key(run, kDownKey);
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("Masters (TRAINERS.DAT)")) << run.Screen().Text();
    Key(run, kDownKey);
    Key(run, kDownKey);
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("Master 1 of 11")) << run.Screen().Text();
    Key(run, "\r");
    Key(run, "Rowan\r");
    Key(run, PtyRunner::kEsc);
    LeaveIfNotSaved(run, "Master 1 of 11");
    if (run.Screen().Contains("Master 1 of 11")) return;
    Key(run, PtyRunner::kEsc);  // the small menu
    if (!Gone(run, "Masters (TRAINERS.DAT)")) return;
    QuitFromLine(run, 1);
}

// VEX: a message to the first player (or the second, who has no mail file
// yet), sent with Ctrl-Z.
void MailTo(PtyRunner& run, int downs) {
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    for (int i = 0; i < 3; ++i) Key(run, kDownKey);
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("Choose Player")) << run.Screen().Text();
    for (int i = 0; i < downs; ++i) Key(run, kDownKey);
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("VEX Mailer")) << run.Screen().Text();
    Key(run, "\r");
    Key(run, "hi\r");
    Key(run, "\x1a");
    LeaveIfNotSaved(run, "VEX Mailer", PtyRunner::kEsc);  // the message stays: Esc leaves it
    if (!Gone(run, "VEX Mailer")) return;
    QuitFromLine(run, 2);
}
void SendMail(PtyRunner& run) { MailTo(run, 0); }
void SendNewMail(PtyRunner& run) { MailTo(run, 1); }

// VEX: the drawer's WELCOME section loaded, saved as colour codes, left.
void SaveMenu(PtyRunner& run) {
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Key(run, kDownKey);
    Key(run, kDownKey);
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("Colour")) << run.Screen().Text();
    Key(run, "\x1bl");
    ASSERT_TRUE(run.WaitForText("WELCOME")) << run.Screen().Text();
    Key(run, "\r");
    ASSERT_TRUE(run.WaitForText("Welcome to the demo realm")) << run.Screen().Text();
    Key(run, "\x1bs");
    ASSERT_TRUE(run.WaitForText("Save With")) << run.Screen().Text();
    Key(run, "l");
    ASSERT_TRUE(run.WaitForText("Save From Line")) << run.Screen().Text();
    Key(run, "\r");  // down to the last line that holds anything
    LeaveIfNotSaved(run, "Save From Line");
    if (!Gone(run, "Save From Line")) return;
    Key(run, "\x1bx");
    if (!notSavedFile.empty()) Key(run, "n");  // leave the unsaved drawing
    QuitFromLine(run, 3);
}

// setup: Esc on the menu bar writes VEX.CFG and ends.
void LeaveSetup(PtyRunner& run) {
    ASSERT_TRUE(run.WaitForText("Fast Exit")) << run.Screen().Text();
    run.ReadFor(100);
    run.Send(PtyRunner::kEsc);
    LeaveIfNotSaved(run, "Fast Exit");
}

// upgrade needs no keys.
void Nothing(PtyRunner&) {}

struct SavePath {
    const char* name;
    const char* program;
    const char* file;  // relative to the directory, in the watched folder
    Drive drive;
    // A failed save shows the box and the program goes on; otherwise it
    // ends with the run-time error report.
    bool retryBox = false;
    // Mail files of the second and third players, so a delete moves them.
    bool moreMail = false;
    // PLAYER.DAT without the demo's deleted record: a save then drops none.
    bool withoutDeleted = false;
    // The program's arguments (a command of the command line).
    std::vector<std::string> arguments = {};
    // The text of import.txt in the editor's folder, for a command that reads one.
    std::string_view importText = {};
};

const SavePath kPlayers{"PlayerFile", "VEX", "LORD/PLAYER.DAT", EditPlayers, true};
// In place a save keeps every record's place: one that drops the deleted
// record from the middle is refused (see InPlaceRefusals).
const SavePath kPlayersKeepingPlaces{"PlayerFile", "VEX", "LORD/PLAYER.DAT", EditPlayers, true, false, true};
const SavePath kDelete{"PlayerDelete", "VEX", "LORD/PLAYER.DAT", DeletePlayer, true, true};
const SavePath kMonsters{"EnemyFile", "VEX", "LORD/LENEMY.DAT", EditMonsters, true};
const SavePath kMail{"MailAppend", "VEX", "LORD/mail0.dat", SendMail, true};
const SavePath kMenu{"MenuRewrite", "VEX", "LORD/LORDTXT.DAT", SaveMenu, true};
const SavePath kSetup{"SetupConfig", "setup", "VEX.CFG", LeaveSetup, true};
const SavePath kUpgrade{"UpgradeConfig", "upgrade", "VEX.CFG", Nothing};
const SavePath kMasters{"MasterFile", "VEX", "LORD/TRAINERS.DAT", EditMasters, true};
// The command line's saves of the shop, line, menu and mail files.
const SavePath kWeaponSet{
    "WeaponSet", "VEX", "LORD/WEAPONS.DAT", Nothing, false, false, false, {"weapons", "set", "2", "Price=5"}};
const SavePath kLineImport{"LineImport",
                           "VEX",
                           "LORD/NORMSAY.DAT",
                           Nothing,
                           false,
                           false,
                           false,
                           {"lines", "import", "NORMSAY", "import.txt"},
                           "`2a line of the sysop's\r\nand one more\r\n"};
const SavePath kSectionRename{"SectionRename",
                              "VEX",
                              "LORD/TRAINTXT.DAT",
                              Nothing,
                              false,
                              false,
                              false,
                              {"menus", "rename", "--in", "TRAINTXT.DAT", "LEVEL2MALE", "LVL2M"}};
const SavePath kMailClear{"MailClear", "VEX", "LORD/mail0.dat", Nothing, false, false, false, {"mail", "clear", "0"}};

// How the n-th call of a save goes wrong.
struct Fault {
    std::string errorOrKill;  // an errno, or "KILL"
    bool refuseNewFiles = false;
};

// A demo directory for one save path, and runs of its program in it.
class SaveRuns {
public:
    explicit SaveRuns(const SavePath& save) : save_(save) {
        dir_ = root_ / "run";
        fs::create_directory(dir_);
        Prepare(dir_);
    }

    fs::path File() const { return dir_ / save_.file; }

    // What the save writes when nothing goes wrong, from the same start.
    std::vector<uint8_t> CleanSave() const {
        const fs::path scratch = root_ / "clean";
        fs::create_directory(scratch);
        Prepare(scratch);
        PtyOptions options;
        options.workingDirectory = scratch.string();
        options.arguments = save_.arguments;
        PtyRunner run(save_.program, options);
        save_.drive(run);
        EXPECT_TRUE(run.WaitForExit()) << run.Screen().Text();
        EXPECT_EQ(run.ExitCode(), 0) << run.Screen().Text();
        auto saved = *Contents(scratch / save_.file);
        savedFolder_ = Snapshot((scratch / save_.file).parent_path());
        fs::remove_all(scratch);
        return saved;
    }

    // Runs the program with the n-th call of its save going wrong; returns
    // the call ("write file"), or "" when the save had fewer calls. Another
    // program's text, when given, is appended to the file just before that call.
    std::string Run(int n, const Fault& fault, std::optional<PtyRunner>& run,
                    const std::string& otherWriter = {}) const {
        const fs::path report = root_ / "report";
        fs::remove(report);
        PtyOptions options;
        options.workingDirectory = dir_.string();
        options.arguments = save_.arguments;
        options.environment = {
            std::string("LD_PRELOAD=") + VEX_FAILING_CALLS,
            "VEX_FAIL_DIR=" + File().parent_path().string(),
            "VEX_FAIL_CALL=" + std::to_string(n),
            "VEX_FAIL_ERRNO=" + fault.errorOrKill,
            "VEX_FAIL_REPORT=" + report.string(),
            // The sanitizer build's runtime would insist on coming first.
            "ASAN_OPTIONS=verify_asan_link_order=0",
        };
        if (fault.refuseNewFiles) options.environment.push_back("VEX_FAIL_CREATE=" + std::to_string(EACCES));
        if (!otherWriter.empty()) {
            options.environment.push_back("VEX_FAIL_APPEND_FILE=" + File().string());
            options.environment.push_back("VEX_FAIL_APPEND_TEXT=" + otherWriter);
        }
        notSavedFile.clear();
        notSavedScreen.clear();
        run.emplace(save_.program, options);
        save_.drive(*run);
        EXPECT_TRUE(run->WaitForExit()) << run->Screen().Text();
        const auto failed = Contents(report);
        std::string text = failed ? std::string(failed->begin(), failed->end()) : "";
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // The same program saving with nothing going wrong, or driven otherwise.
    void RunClean(const Drive& drive = nullptr) const {
        PtyOptions options;
        options.workingDirectory = dir_.string();
        if (!drive) options.arguments = save_.arguments;
        PtyRunner run(save_.program, options);
        (drive ? drive : save_.drive)(run);
        EXPECT_TRUE(run.WaitForExit()) << run.Screen().Text();
        EXPECT_EQ(run.ExitCode(), 0) << run.Screen().Text();
    }

private:
    void Prepare(const fs::path& dir) const {
        fs::copy_file(fs::path(VEX_BIN_DIR) / "VEX.DAT", dir / "VEX.DAT");
        std::string command = std::string(VEX_BIN_DIR) + "/make-demo '" + dir.string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("make-demo failed");
        // Junk after the record, which the save does not keep: the new file differs.
        auto config = *Contents(dir / "VEX.CFG");
        if (save_.program == std::string("upgrade")) config.resize(137);
        config.insert(config.end(), {1, 2, 3, 4, 5});
        Write(dir / "VEX.CFG", config);
        if (save_.withoutDeleted) {
            // The demo's one deleted player ("X") is its fifth record of 236 bytes.
            auto players = *Contents(dir / "LORD" / "PLAYER.DAT");
            if (players.size() != 11 * 236 || players[4 * 236] != 1 || players[4 * 236 + 1] != 'X')
                throw std::runtime_error("the demo's PLAYER.DAT changed");
            players.erase(players.begin() + 4 * 236, players.begin() + 5 * 236);
            Write(dir / "LORD" / "PLAYER.DAT", players);
        }
        if (!save_.importText.empty()) Write(dir / "import.txt", {save_.importText.begin(), save_.importText.end()});
        if (save_.moreMail) {
            for (const char* name : {"mail1.dat", "MAIL2.DAT"}) {
                const std::string text = std::string("\r\nfor ") + name + "``";
                Write(dir / "LORD" / name, {text.begin(), text.end()});
            }
        }
    }

public:
    // The file's folder after CleanSave.
    const std::map<std::string, std::vector<uint8_t>>& SavedFolder() const { return savedFolder_; }

private:
    const SavePath& save_;
    TestDirectory temporary_;
    fs::path root_ = fs::canonical(temporary_.Path());
    fs::path dir_;
    mutable std::map<std::string, std::vector<uint8_t>> savedFolder_;
};

struct Case {
    SavePath save;
    int error;
    bool refuseNewFiles;  // the folder takes no new file: the save rewrites in place
};

std::string Describe(const Case& c) {
    return std::string(c.save.name) + (c.error == ENOSPC ? "_ENOSPC" : "_EIO") + (c.refuseNewFiles ? "_InPlace" : "");
}
void PrintTo(const Case& c, std::ostream* out) { *out << Describe(c); }
std::string CaseName(const testing::TestParamInfo<Case>& info) { return Describe(info.param); }

// The exit code of a failure of `call`: 101 for a failed write, flush,
// truncate or close; the host's error number for the rest.
int ExpectedExit(const std::string& call, int error) {
    for (const char* write : {"write", "pwrite", "fsync", "fdatasync", "ftruncate", "close"})
        if (call == write) return 101;
    return error;
}

// Failures the save may live with: the owner of the new file, removing a
// scratch file that is not there, the directory's own flush after the
// rename, and closing a file written in place (rewritten or appended to)
// whose new content was flushed already.
bool Harmless(const std::string& call, const std::string& kind, bool inPlace) {
    return call == "fchown" || call == "unlink" || kind == "directory" || (inPlace && call == "close");
}

class SaveFaults : public testing::TestWithParam<Case> {};

TEST_P(SaveFaults, EachFailingCallLeavesTheOldFileOrTheNewOne) {
    const Case& c = GetParam();
    const SaveRuns runs(c.save);
    const fs::path file = runs.File();
    const auto old = *Contents(file);
    const std::set<std::string> names = Names(file.parent_path());
    const auto oldFolder = Snapshot(file.parent_path());
    const std::vector<uint8_t> saved = runs.CleanSave();
    ASSERT_NE(saved, old) << "the save must change the file";

    int failures = 0;
    for (int n = 1; n < 60; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        Write(file, old);
        if (c.save.moreMail) {
            // The mail files as they were, too.
            for (const auto& entry : fs::directory_iterator(file.parent_path()))
                if (entry.is_regular_file()) fs::remove(entry.path());
            for (const auto& [name, bytes] : oldFolder) Write(file.parent_path() / name, bytes);
        }
        struct stat before;
        ASSERT_EQ(stat(file.c_str(), &before), 0);
        std::optional<PtyRunner> run;
        const std::string failed = runs.Run(n, Fault{std::to_string(c.error), c.refuseNewFiles}, run);
        SCOPED_TRACE("failed: " + failed);
        const auto now = Contents(file);
        ASSERT_TRUE(now == old || now == saved) << "a torn file";
        const std::string call = failed.substr(0, failed.find(' '));
        if (c.save.moreMail) {
            // The mail files moved with the delete, or all stayed where they were.
            const auto folder = Snapshot(file.parent_path());
            EXPECT_TRUE(folder == oldFolder || folder == runs.SavedFolder()) << "mail moved only in part";
            if (now == saved) continue;
        }
        EXPECT_EQ(Names(file.parent_path()), names) << "debris or a lost file";
        EXPECT_TRUE(run->TermiosRestored());
        EXPECT_FALSE(run->Screen().AltScreen());
        EXPECT_TRUE(run->Screen().CursorVisible());
        struct stat after;
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino == before.st_ino, c.refuseNewFiles || now == old || c.save.file == kMail.file)
            << "rewritten in place only where no new file could be made";
        if (failed.empty()) {
            EXPECT_EQ(run->ExitCode(), 0) << run->Screen().Text();
            EXPECT_EQ(now, saved);
            break;
        }
        ++failures;
        const std::string kind = failed.substr(failed.find(' ') + 1);
        if (run->ExitCode() == 0 && Harmless(call, kind, c.refuseNewFiles || c.save.file == kMail.file) && now == saved)
            continue;
        if (c.save.retryBox) {
            // The box named the file and the sysop left: nothing was saved, the program went on.
            EXPECT_EQ(run->ExitCode(), 0) << run->Screen().Text();
            EXPECT_EQ(notSavedFile, fs::path(c.save.file).filename().string());
            EXPECT_EQ(now, old);
            continue;
        }
        const int code = ExpectedExit(call, c.error);
        EXPECT_EQ(run->ExitCode(), code) << run->Screen().Text();
        EXPECT_TRUE(run->Screen().Contains("Runtime error " + std::to_string(code))) << run->Screen().Text();
    }
    EXPECT_GE(failures, 3) << "the save made too few calls: is the right folder watched?";
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int error : {ENOSPC, EIO}) {
        for (const SavePath& save : {kPlayers, kDelete, kMonsters, kMasters, kMail, kMenu, kSetup, kUpgrade})
            cases.push_back({save, error, false});
        // An append makes no new file anyway, and a delete in place waits (InPlaceRefusals).
        for (const SavePath& save : {kPlayersKeepingPlaces, kMonsters, kMasters, kMenu, kSetup, kUpgrade})
            cases.push_back({save, error, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveFaults, testing::ValuesIn(AllCases()), CaseName);

// A start that goes straight back out: VEX from its main menu, setup with Esc.
void StartAndQuit(PtyRunner& run) {
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Key(run, kUpKey);
    Key(run, "\r");
}

// A message to a player without a mail file: a failed append leaves no
// file behind, empty or cut; one that got in leaves the whole message.
TEST(MailFaults, AFailedAppendToANewMailFileLeavesNone) {
    const SavePath newMail{"NewMail", "VEX", "LORD/mail1.dat", SendNewMail, true};
    const SaveRuns runs(newMail);
    ASSERT_FALSE(fs::exists(runs.File()));
    const std::vector<uint8_t> saved = runs.CleanSave();
    int failures = 0;
    for (int n = 1; n < 20; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        fs::remove(runs.File());
        std::optional<PtyRunner> run;
        const std::string failed = runs.Run(n, Fault{std::to_string(ENOSPC)}, run);
        EXPECT_EQ(run->ExitCode(), 0) << run->Screen().Text();
        if (failed.empty()) break;
        ++failures;
        const auto now = Contents(runs.File());
        EXPECT_TRUE(!now || *now == saved) << "a mail file left empty or cut, after " << failed;
        EXPECT_EQ(!now, notSavedFile == "mail1.dat") << failed;
    }
    EXPECT_GE(failures, 2);
}

// The game appends to a mail file without the lock, just before a call of
// the mailer's append fails: between the mailer's write and its flush, say.
// The take-back removes exactly the mailer's bytes, so the file ends with
// the game's right after what was there before; a mail file the append made
// stays for the game's message. A call that fails once the message is
// flushed (the close) takes nothing back.
TEST(MailFaults, WhatAnotherProgramAppendedStaysWhenAFailedAppendIsTakenBack) {
    const SavePath newMail{"NewMail", "VEX", "LORD/mail1.dat", SendNewMail, true};
    const std::string theirs = "[the game's own message]";
    // As text, so a failure shows what the file holds.
    const auto text = [](const std::optional<std::vector<uint8_t>>& bytes) {
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(no file)");
    };
    for (const SavePath& save : {kMail, newMail}) {
        SCOPED_TRACE(save.name);
        const SaveRuns runs(save);
        const std::string name = fs::path(save.file).filename().string();
        const std::string old = text(Contents(runs.File()).value_or(std::vector<uint8_t>{}));
        const std::string saved = text(runs.CleanSave());
        ASSERT_GT(saved.size(), old.size());
        std::set<std::string> calls;
        for (int n = 1; n < 20; ++n) {
            SCOPED_TRACE("call " + std::to_string(n));
            if (old.empty())
                fs::remove(runs.File());
            else
                Write(runs.File(), {old.begin(), old.end()});
            std::optional<PtyRunner> run;
            const std::string failed = runs.Run(n, Fault{std::to_string(EIO)}, run, theirs);
            if (failed.empty()) break;
            SCOPED_TRACE("failed: " + failed);
            calls.insert(failed.substr(0, failed.find(' ')));
            EXPECT_EQ(run->ExitCode(), 0) << run->Screen().Text();
            EXPECT_EQ(text(Contents(runs.File())), (notSavedFile == name ? old : saved) + theirs);
        }
        EXPECT_TRUE(calls.contains("write") && calls.contains("fsync")) << "no failure between the write and the flush";
    }
}

// The game's own write of one record: one pwrite at its place.
void WriteAsTheGame(const fs::path& file, size_t at, const std::vector<uint8_t>& record) {
    const int fd = open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, record.data(), record.size(), static_cast<off_t>(at)), static_cast<ssize_t>(record.size()));
    close(fd);
}

struct KillCase {
    SavePath save;
    bool inPlace;            // the folder takes no new file: the file is rewritten in place
    bool wholeFile = false;  // and rewritten whole, journaled (a record file goes record by record)
    // Where the game writes into a record the save leaves alone, after the kill and before the next start.
    std::optional<size_t> theGameWrites = std::nullopt;
};

const std::vector<uint8_t> kTheGamesBytes = {0x7E, 0x7F};

// The files of VEX's own under this test program's state home whose names end so.
std::vector<std::string> StateFiles(std::string_view suffix) {
    std::vector<std::string> found;
    const char* home = getenv("XDG_STATE_HOME");
    if (home == nullptr || !fs::exists(home)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(home))
        if (entry.path().filename().string().ends_with(suffix)) found.push_back(entry.path().string());
    return found;
}

class SaveKills : public testing::TestWithParam<KillCase> {};

TEST_P(SaveKills, AKilledSaveLeavesTheOldFileOrTheNewOneAfterTheNextStartAndTheNextSaveClearsUp) {
    const KillCase& c = GetParam();
    const SaveRuns runs(c.save);
    const fs::path file = runs.File();
    const auto old = *Contents(file);
    const std::set<std::string> names = Names(file.parent_path());
    const std::set<std::string> editorNames = Names(file.parent_path().parent_path());
    const std::vector<uint8_t> saved = runs.CleanSave();
    const auto withTheGames = [&c](std::vector<uint8_t> bytes) {
        if (c.theGameWrites)
            std::copy(kTheGamesBytes.begin(), kTheGamesBytes.end(),
                      bytes.begin() + static_cast<std::ptrdiff_t>(*c.theGameWrites));
        return bytes;
    };
    if (c.theGameWrites) {
        ASSERT_NE(withTheGames(old), old) << "the game's write changes nothing";
        const auto at = static_cast<std::ptrdiff_t>(*c.theGameWrites);
        ASSERT_TRUE(std::equal(old.begin() + at, old.begin() + at + 2, saved.begin() + at))
            << "the save changes the bytes the game writes";
    }
    int kills = 0;
    for (int n = 1; n < 60; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        Write(file, old);
        std::optional<PtyRunner> run;
        const std::string killed = runs.Run(n, Fault{"KILL", c.inPlace}, run);
        if (killed.empty()) break;
        ++kills;
        SCOPED_TRACE("killed at: " + killed);
        EXPECT_EQ(run->TermSignal(), SIGKILL);
        if (c.theGameWrites) WriteAsTheGame(file, *c.theGameWrites, kTheGamesBytes);
        // The next start finishes a whole-file rewrite, and leaves what the game wrote since.
        if (c.inPlace || c.theGameWrites) runs.RunClean(StartAndQuit);
        const auto now = Contents(file);
        ASSERT_TRUE(now == withTheGames(old) || now == withTheGames(saved)) << "a torn file, or the game's write lost";
        // Every call after the file's open comes after its journal: the rewrite is finished forward.
        if (c.wholeFile) {
            EXPECT_EQ(now, killed == "open file" ? old : saved) << "not finished forward";
        }
        EXPECT_EQ(Names(file.parent_path().parent_path()), editorNames) << "debris in the editor's folder";
        EXPECT_EQ(StateFiles(".journal"), std::vector<std::string>()) << "a journal left after the next start";
        Write(file, old);  // the keys of the next save expect the old content
        runs.RunClean();
        EXPECT_EQ(Names(file.parent_path()), names) << "debris after the next save";
    }
    EXPECT_GE(kills, 3) << "the save made too few calls: is the right folder watched?";
}

// Mail that names its owner.
std::vector<uint8_t> MailFor(std::string_view handle) {
    const std::string text = "\r\nfor " + std::string(handle) + "``";
    return {text.begin(), text.end()};
}

// One record of PLAYER.DAT's 236-byte records.
std::vector<uint8_t> PlayerRecord(const std::vector<uint8_t>& file, size_t index) {
    return {file.begin() + static_cast<std::ptrdiff_t>(index * 236),
            file.begin() + static_cast<std::ptrdiff_t>((index + 1) * 236)};
}

// Where the record of a Handle is in a PLAYER.DAT; -1 for none.
int RecordOf(const std::vector<uint8_t>& file, std::string_view handle) {
    for (size_t at = 0; at + 236 <= file.size(); at += 236)
        if (file[at] == handle.size() &&
            std::string_view(reinterpret_cast<const char*>(&file[at + 1]), file[at]) == handle)
            return static_cast<int>(at / 236);
    return -1;
}

// A record with the game's change: its pocket gold (offset 109, int32) set.
std::vector<uint8_t> WithGold(std::vector<uint8_t> record) {
    const uint8_t gold[] = {0x39, 0x30, 0x00, 0x00};  // 12345
    std::copy(std::begin(gold), std::end(gold), record.begin() + 109);
    return record;
}

// The second of four players with mail deleted, killed at each call of its
// save, the game then writing the fourth player's record where it is: after
// the next start each mail file is its player's, all moved with the new
// PLAYER.DAT or none with the old one, no mail is lost and the game's write
// stays.
TEST(DeleteKills, AfterTheNextStartEveryMailFileIsItsPlayersAndNoneIsLost) {
    // Without the demo's deleted record, so that in place too the delete keeps every record's place.
    const SavePath deleteSecond{"PlayerDeleteSecond", "VEX", "LORD/PLAYER.DAT", DeleteSecondPlayer, true, false, true};
    const SaveRuns runs(deleteSecond);
    const fs::path lord = runs.File().parent_path();
    const std::vector<uint8_t> saved = runs.CleanSave();
    const char* const handles[] = {"`%Grim`7tooth", "`#Lady `%Ravenna", "`9Skar`!ab", "`0Moss`2back"};
    for (int i = 0; i < 4; ++i) Write(lord / ("mail" + std::to_string(i) + ".dat"), MailFor(handles[i]));
    const auto before = Snapshot(lord);
    auto deleted = before;
    deleted["PLAYER.DAT"] = saved;
    deleted["mail1.dat"] = MailFor("`9Skar`!ab");
    deleted["mail2.dat"] = MailFor("`0Moss`2back");
    deleted.erase("mail3.dat");
    deleted["mail1.dat.deleted-"] = MailFor("`#Lady `%Ravenna");
    ASSERT_NE(saved, before.at("PLAYER.DAT"));
    // A folder that takes no new file: PLAYER.DAT is rewritten in place, record by record.
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "replaced");
        std::map<std::string, int> calls;  // killed at, by call
        for (int n = 1; n < 60; ++n) {
            SCOPED_TRACE("call " + std::to_string(n));
            for (const auto& entry : fs::directory_iterator(lord)) fs::remove(entry.path());
            for (const auto& [name, bytes] : before) Write(lord / name, bytes);
            std::optional<PtyRunner> run;
            const std::string killed = runs.Run(n, Fault{"KILL", inPlace}, run);
            if (killed.empty()) break;
            SCOPED_TRACE("killed at: " + killed);
            ++calls[killed.substr(0, killed.find(' '))];
            EXPECT_EQ(run->TermSignal(), SIGKILL);
            const std::vector<uint8_t> killedAt = *Contents(lord / "PLAYER.DAT");
            const int mossback = RecordOf(killedAt, "`0Moss`2back");
            ASSERT_GE(mossback, 0);
            WriteAsTheGame(lord / "PLAYER.DAT", static_cast<size_t>(mossback) * 236,
                           WithGold(PlayerRecord(killedAt, static_cast<size_t>(mossback))));
            runs.RunClean(StartAndQuit);
            auto now = Snapshot(lord);
            std::string names;
            for (const auto& [name, bytes] : now) names += " " + name;
            // PLAYER.DAT as the delete left it or as it was, with the game's write.
            std::vector<uint8_t>& player = now["PLAYER.DAT"];
            const int at = RecordOf(player, "`0Moss`2back");
            ASSERT_GE(at, 0);
            const auto& expected = now.contains("mail3.dat") ? before : deleted;
            const std::vector<uint8_t>& baseline = expected.at("PLAYER.DAT");
            EXPECT_EQ(PlayerRecord(player, static_cast<size_t>(at)),
                      WithGold(PlayerRecord(baseline, static_cast<size_t>(at))))
                << "the game's write lost";
            const auto record = static_cast<std::ptrdiff_t>(at) * 236;
            std::copy_n(baseline.begin() + record, 236, player.begin() + record);
            EXPECT_TRUE(now == before || now == deleted) << "mail not its player's or lost:" << names;
        }
        // The three mail moves (and PLAYER.DAT's own), its write and its flush.
        EXPECT_GE(calls["rename"], 3);
        EXPECT_GE(calls["pwrite"] + calls["write"], 1);
        EXPECT_GE(calls["fsync"], 1);
    }
}

std::string Describe(const KillCase& c) { return std::string(c.save.name) + (c.inPlace ? "_InPlace" : ""); }
void PrintTo(const KillCase& c, std::ostream* out) { *out << Describe(c); }
std::string KillCaseName(const testing::TestParamInfo<KillCase>& info) { return Describe(info.param); }

INSTANTIATE_TEST_SUITE_P(Saves, SaveKills,
                         // The game writes in the sixth player, the eleventh monster, the sixth
                         // master's experience and the seventh weapon's price.
                         testing::Values(KillCase{kPlayers, false, false, 5 * 236 + 60}, KillCase{kMenu, false},
                                         KillCase{kPlayersKeepingPlaces, true, false, 5 * 236 + 60},
                                         KillCase{kMonsters, true, false, 10 * 239 + 100}, KillCase{kMenu, true, true},
                                         KillCase{kMasters, false, false, 5 * 219 + 215},
                                         KillCase{kMasters, true, false, 5 * 219 + 215},
                                         KillCase{kWeaponSet, false, false, 6 * 264 + 256},
                                         KillCase{kWeaponSet, true, false, 6 * 264 + 256}, KillCase{kLineImport, false},
                                         KillCase{kLineImport, true, true}, KillCase{kSectionRename, false},
                                         KillCase{kSectionRename, true, true}, KillCase{kMailClear, false},
                                         KillCase{kMailClear, true, true}),
                         KillCaseName);

// A start of a program in the folder: VEX to its main menu and out again,
// or a command; what it printed.
std::string NextStart(const fs::path& folder, const std::vector<std::string>& command = {}) {
    PtyOptions options;
    options.workingDirectory = folder.string();
    options.arguments = command;
    PtyRunner run("VEX", options);
    if (command.empty()) StartAndQuit(run);
    EXPECT_TRUE(run.WaitForExit()) << run.Screen().Text();
    EXPECT_EQ(run.ExitCode(), 0) << run.Screen().Text();
    return run.Output();
}

// The command line's import of four players' gold, in a folder that takes no
// new file: PLAYER.DAT is written as the game writes it, record by record. A
// kill at any call leaves each record whole, the old one or the new, and the
// next start touches nothing of what the game wrote after the kill.
TEST(RecordKills, AKillAtEveryCallOfARecordSaveInPlaceLeavesWholeRecordsAndTheGamesWritesStay) {
    TestDirectory imports;
    const std::string text = R"([{"Handle": "`%Grim`7tooth", "Pocket Gold": 2},
                                 {"Handle": "`9Skar`!ab", "Pocket Gold": 4},
                                 {"Handle": "Plain Pete", "Pocket Gold": 8},
                                 {"Handle": "`!Frost`%bite", "Pocket Gold": 12}])";
    imports.Write("import.json", {text.begin(), text.end()});
    const SavePath importing{"PlayerImport",
                             "VEX",
                             "LORD/PLAYER.DAT",
                             Nothing,
                             false,
                             false,
                             false,
                             {"players", "import", "--by-name", imports / "import.json"}};
    const SaveRuns runs(importing);
    const fs::path file = runs.File();
    const fs::path folder = file.parent_path().parent_path();
    const std::vector<uint8_t> old = *Contents(file);
    const std::vector<uint8_t> saved = runs.CleanSave();
    ASSERT_EQ(old.size(), 2596u);
    ASSERT_EQ(saved.size(), 2596u);
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ(PlayerRecord(old, i) != PlayerRecord(saved, i), i == 0 || i == 2 || i == 7 || i == 10) << i;
    // The game's versions of two records: one the import changes, one it does not.
    std::vector<uint8_t> theirs0 = PlayerRecord(old, 0);
    theirs0[60] = 0x7E;
    std::vector<uint8_t> theirs5 = PlayerRecord(old, 5);
    theirs5[60] = 0x7F;
    // Records written by the time of the n-th call: open, 4 pwrites, fsync, close.
    const std::vector<int> newRecords = {0, 0, 1, 2, 3, 4, 4};
    std::vector<std::string> calls;
    for (int n = 1; n < 30; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        Write(file, old);
        std::optional<PtyRunner> run;
        const std::string killed = runs.Run(n, Fault{"KILL", true}, run);
        if (killed.empty()) break;
        calls.push_back(killed);
        SCOPED_TRACE("killed at: " + killed);
        EXPECT_EQ(run->TermSignal(), SIGKILL);
        const std::vector<uint8_t> now = *Contents(file);
        ASSERT_EQ(now.size(), 2596u);
        int written = 0;
        for (size_t i = 0; i < 11; ++i) {
            const std::vector<uint8_t> record = PlayerRecord(now, i);
            EXPECT_TRUE(record == PlayerRecord(old, i) || record == PlayerRecord(saved, i))
                << "record " << i << " torn";
            if (record != PlayerRecord(old, i)) ++written;
        }
        if (static_cast<size_t>(n) <= newRecords.size()) {
            EXPECT_EQ(written, newRecords[n - 1]);
        }
        WriteAsTheGame(file, 0, theirs0);
        WriteAsTheGame(file, 5 * 236, theirs5);
        const std::vector<uint8_t> theGames = *Contents(file);
        const std::string told = NextStart(folder, {"players", "list"});
        EXPECT_EQ(told.find("interrupted"), std::string::npos) << told;
        EXPECT_EQ(*Contents(file), theGames) << "the next start wrote over the game";
        EXPECT_EQ(StateFiles(".journal"), std::vector<std::string>());
    }
    EXPECT_EQ(calls, std::vector<std::string>({"open file", "pwrite file", "pwrite file", "pwrite file", "pwrite file",
                                               "fsync file", "close file"}));
}

// A menu file rewritten whole in place, killed before its first write with its
// journal made; another program writes the file before the next start, which
// leaves it as it is and says so.
TEST(WholeFileKills, ARewriteInPlaceTheGameWroteOverSinceIsLeftAndNamedAtTheNextStart) {
    const SaveRuns runs(kMenu);
    const fs::path file = runs.File();
    const fs::path folder = file.parent_path().parent_path();
    const std::vector<uint8_t> old = *Contents(file);
    ASSERT_NE(runs.CleanSave(), old);
    std::optional<PtyRunner> run;
    ASSERT_EQ(runs.Run(2, Fault{"KILL", true}, run), "pwrite file");
    EXPECT_EQ(run->TermSignal(), SIGKILL);
    ASSERT_EQ(*Contents(file), old);
    ASSERT_EQ(StateFiles(".journal").size(), 1u);
    const std::string theirs = "`4the game's own line";
    WriteAsTheGame(file, 100, {theirs.begin(), theirs.end()});
    const std::vector<uint8_t> theGames = *Contents(file);
    const std::string told = NextStart(folder);
    EXPECT_NE(told.find("/LORD/LORDTXT.DAT: a save was interrupted and the game wrote the file since; it is left as "
                        "it is, the save's bytes kept in "),
              std::string::npos)
        << told;
    EXPECT_EQ(*Contents(file), theGames);
    EXPECT_EQ(StateFiles(".journal"), std::vector<std::string>());
    EXPECT_EQ(StateFiles(".kept").size(), 1u);
    EXPECT_EQ(NextStart(folder).find("interrupted"), std::string::npos) << "told once";
}

// In place a record file keeps its records' places: a delete, which moves
// every later player down, is refused before anything moves, and the
// sysop's edits stay for later.
TEST(InPlaceRefusals, ADeleteInPlaceIsRefusedAndNothingMoves) {
    const SaveRuns runs(kDelete);
    const fs::path lord = runs.File().parent_path();
    const auto before = Snapshot(lord);
    std::optional<PtyRunner> run;
    EXPECT_EQ(runs.Run(1000, Fault{std::to_string(EIO), true}, run), "");
    EXPECT_EQ(run->ExitCode(), 0) << run->Screen().Text();
    EXPECT_EQ(notSavedFile, "PLAYER.DAT");
    EXPECT_NE(notSavedScreen.find("its records must keep their places (rewritten in place)."), std::string::npos)
        << notSavedScreen;
    EXPECT_EQ(Snapshot(lord), before) << "PLAYER.DAT or a mail file changed";
}

}  // namespace
