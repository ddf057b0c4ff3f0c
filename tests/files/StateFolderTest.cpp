// Where VEX keeps its own files: a folder of the user's own state home for
// each editor's folder, made private, and refused whenever anyone else could
// have put something in it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "errors/RunTimeError.h"
#include "files/ProgramFolders.h"
#include "files/StateFolder.h"
#include "tests/support/TestDirectory.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it, for nothing) until the end of the scope.
class ScopedVariable {
public:
    // Saves the old value first and then changes the variable, so the destructor can put back
    // exactly what was there. The environment belongs to the whole process, so the change also
    // reaches the code under test.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may no longer hold the old
        // value after setenv or unsetenv.
        if (const char* before = std::getenv(name)) before_ = before;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that was unset before is unset again, not left as an empty one. Objects for the
    // same name must end in reverse order, as nested scopes do: an inner one puts back the outer
    // one's value, and the outer one then the original.
    ~ScopedVariable() {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would put the old value back a second time, perhaps after a later change.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Empty when the variable was unset, which differs from being set to an empty text.
    std::optional<std::string> before_;
};

// Uses lstat, so a symbolic link shows as a link and not as the folder it leads to. The result
// holds the file type as well as the permissions: 040700 is a directory with 0700. If nothing is
// there, st stays zero and the result is 0, which matches none of the expected modes.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode;
}

// A name is the last part of the path, cut to 32 characters, then a dash and 16 hexadecimal digits
// that depend on the whole path: /srv/bbs/vex and /home/sysop/vex share "vex" but not the digits.
// Blanks, colons, backslashes and bytes outside ASCII each become an underscore, so the two-byte
// letters in the seventh row give "__t__". A leading dot gets an underscore before it, and the
// root, which has no last part, is "_". Changing this rule would make VEX look for its existing
// files under another name.
TEST(StateFolder, EachEditorsFolderHasAFolderOfItsOwnNamedReadablyAndSafely) {
    const struct {
        const char* editor;
        const char* name;
    } cases[] = {
        {"/srv/bbs/vex", "vex-9e265d7463c8de37"},
        {"/srv/bbs/VEX", "VEX-b3c25d750124e257"},
        {"/home/sysop/vex", "vex-e4013385eb9176e6"},
        {"/", "_-44bd54d473cd3d44"},
        {"/srv/.vex", "_.vex-a348393ac8dcf893"},
        {"/srv/a b:c\\d", "a_b_c_d-8627dac14b1af990"},
        {"/srv/\xc3\xa9t\xc3\xa9", "__t__-bfa6b671b9e5f58a"},
        {"/srv/abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz012345-885c7e7b93282a1e"},
    };
    for (const auto& c : cases) EXPECT_EQ(StateFolderName(c.editor), c.name) << c.editor;
}

// All four spellings come down to /srv/bbs/vex before the digits are worked out, so they must
// share one folder. Otherwise the same editor started with a trailing slash would miss its own
// recovery files.
TEST(StateFolder, LiesInTheStateHomeHowEverTheEditorsFolderIsSpelt) {
    TestDirectory home;
    const ScopedVariable state("XDG_STATE_HOME", home.Path());
    for (const std::string spelt : {"/srv/bbs/vex", "/srv/bbs/vex/", "/srv/./bbs/x/../vex", "//srv/bbs//vex"}) {
        SCOPED_TRACE(spelt);
        const StateFolder folder = StateFolder::ForEditorFolder(spelt);
        EXPECT_EQ(folder.Path(), home / "vexillum/vex-9e265d7463c8de37");
        EXPECT_EQ(folder.File("PLAYER.DAT.recovery"), home / "vexillum/vex-9e265d7463c8de37/PLAYER.DAT.recovery");
    }
    // One entry only: the four spellings left nothing else in the state home.
    EXPECT_EQ(TestDirectory::NamesOf(home.Path()), std::vector<std::string>{"vexillum"});
    // 040000 marks a directory and 0700 leaves it to its owner alone. Both levels are checked,
    // since write access to the upper one would be enough to replace the lower.
    EXPECT_EQ(ModeOf(home / "vexillum"), static_cast<mode_t>(040700));
    EXPECT_EQ(ModeOf(home / "vexillum/vex-9e265d7463c8de37"), static_cast<mode_t>(040700));
}

// Only an absolute XDG_STATE_HOME counts; with any other setting the path falls back to
// .local/state below HOME.
TEST(StateFolder, TheStateHomeIsTheHomesUnlessSetAndAMissingOneIsMadePrivate) {
    TestDirectory home;
    const ScopedVariable homeVariable("HOME", home.Path());
    for (const std::optional<std::string>& setting :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/state")}) {
        const ScopedVariable state("XDG_STATE_HOME", setting);
        EXPECT_EQ(StateFolder::ForEditorFolder("/srv/bbs/vex").Path(),
                  home / ".local/state/vexillum/vex-9e265d7463c8de37");
    }
    const ScopedVariable state("XDG_STATE_HOME", std::nullopt);
    // File makes the missing folders on the way, and each level that had to be made must be
    // private, not just the last.
    StateFolder::ForEditorFolder("/srv/bbs/vex").File("x");
    for (const char* made : {".local", ".local/state", ".local/state/vexillum"})
        EXPECT_EQ(ModeOf(home / made), static_cast<mode_t>(040700)) << made;
    // Without HOME, the user's entry in the password file says where home is.
    const ScopedVariable noHome("HOME", std::nullopt);
    // The entry is looked up by the effective user, the one whose rights decide what the process
    // may write.
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(StateFolder::ForEditorFolder("/srv/bbs/vex").Path(),
              std::string(entry->pw_dir) + "/.local/state/vexillum/vex-9e265d7463c8de37");
}

// Each row plants one fault in an otherwise acceptable state home and gives the refusal it must
// cause. Refusal reports the reason as text, while File throws it as an error, and both must carry
// the same words.
TEST(StateFolder, AFolderAnyoneElseCouldHaveWrittenInIsRefusedAndNothingIsWritten) {
    const std::string folder = "vexillum/vex-9e265d7463c8de37";
    const struct {
        const char* what;
        // Called when the empty state home and the folder "elsewhere" already exist, so a planted
        // link has a real target.
        std::function<void(const TestDirectory&)> plant;
        std::string refused;  // the folder, then why
        // False unless a row says otherwise; only the row that gives a folder away needs it.
        bool needsRoot = false;
    } cases[] = {
        {"its own folder writable by its group",
         [&](const TestDirectory& home) {
             home.MakeDirectory(folder);
             // chmod sets these bits exactly, whereas the mode of a newly made folder is narrowed
             // by the umask.
             chmod((home / folder).c_str(), 0770);
         },
         folder + " is writable by others"},
        {"vexillum/ writable by all",
         [](const TestDirectory& home) {
             home.MakeDirectory("vexillum");
             chmod((home / "vexillum").c_str(), 0777);
         },
         "vexillum is writable by others"},
        {"a link in its place",
         [&](const TestDirectory& home) {
             home.MakeDirectory("vexillum");
             // Made private first, so that the link below it is the only reason left to refuse.
             chmod((home / "vexillum").c_str(), 0700);
             // The target is an ordinary folder, so a check that followed the link would find
             // nothing wrong with it.
             fs::create_directory_symlink(home / "elsewhere", home / folder);
         },
         folder + " is a symbolic link"},
        {"a link in vexillum's place",
         [](const TestDirectory& home) { fs::create_directory_symlink(home / "elsewhere", home / "vexillum"); },
         "vexillum is a symbolic link"},
        {"a file in its place",
         [&](const TestDirectory& home) {
             home.MakeDirectory("vexillum");
             chmod((home / "vexillum").c_str(), 0700);
             home.Write(folder, {1});
         },
         folder + " is not a folder"},
        {"another user's folder",
         [&](const TestDirectory& home) {
             home.MakeDirectory(folder);
             // Both levels get the right mode, which leaves the owner as the only thing amiss.
             chmod((home / "vexillum").c_str(), 0700);
             chmod((home / folder).c_str(), 0700);
             // FAIL returns from this lambda only; the test records the failure and goes on with
             // the row.
             if (chown((home / folder).c_str(), 65534, 65534) != 0) FAIL();
         },
         folder + " belongs to another user", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Giving a folder to another user takes root's rights, so other users skip this row.
        if (c.needsRoot && geteuid() != 0) continue;
        // A fresh directory for each row keeps one planted fault from showing up in the next.
        TestDirectory home;
        const ScopedVariable stateHome("XDG_STATE_HOME", home.Path());
        home.MakeDirectory("elsewhere");
        c.plant(home);
        // Taken after planting, so the comparison at the end shows only what the calls on the
        // state folder added.
        const std::vector<std::string> before = TestDirectory::NamesOf(home / "elsewhere");
        const StateFolder state = StateFolder::ForEditorFolder("/srv/bbs/vex");
        // The refused text is a path with its reason behind it, joined to the home as plain text,
        // as in "<home>/vexillum is writable by others".
        const std::string line = "VEX's state folder " + home / c.refused + "; VEX keeps none of its own files there";
        EXPECT_EQ(state.Refusal(), line);
        try {
            state.File("PLAYER.DAT.recovery");
            // Reached only if File returned; it marks the failure without ending the loop.
            ADD_FAILURE() << "no refusal";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(std::string(e.what()), line);
        }
        EXPECT_EQ(TestDirectory::NamesOf(home / "elsewhere"), before) << "nothing through a link";
    }
}

// Each use looks again: a folder removed while VEX runs is made again, and a
// link put in its place after the first use is refused at the next.
TEST(StateFolder, EveryUseChecksTheFolderAsItIsNow) {
    TestDirectory home;
    const ScopedVariable stateHome("XDG_STATE_HOME", home.Path());
    const std::string folder = home / "vexillum/vex-9e265d7463c8de37";
    const StateFolder state = StateFolder::ForEditorFolder("/srv/bbs/vex");
    state.File("PLAYER.DAT.recovery");
    fs::remove_all(home / "vexillum");
    // No call to File comes between the removal and the look at the mode below, so it is Refusal
    // itself that makes the folder again.
    EXPECT_EQ(state.Refusal(), std::nullopt);
    EXPECT_EQ(ModeOf(folder), static_cast<mode_t>(040700));
    home.MakeDirectory("elsewhere");
    // Works only on an empty folder. It is one, because File gives back a path without creating
    // the file.
    fs::remove(folder);
    fs::create_directory_symlink(home / "elsewhere", folder);
    EXPECT_EQ(state.Refusal(),
              "VEX's state folder " + folder + " is a symbolic link; VEX keeps none of its own files there");
}

// Whoever may rename what lies in a folder above it could swap the state
// folder between its check and its use; a sticky folder (as /tmp) keeps
// others to their own names.
TEST(StateFolder, AFolderAboveItThatOthersMayChangeIsRefused) {
    // 0755 lets others look but not change, so it passes. 0770 is refused although only the group
    // may write. 01777 is writable by all, yet passes for its sticky bit.
    const struct {
        mode_t mode;
        bool refused;
    } cases[] = {{0700, false}, {0755, false}, {0777, true}, {0770, true}, {01777, false}};
    for (const auto& c : cases) {
        // The trace prints the mode in decimal: 0700 appears as 448.
        SCOPED_TRACE(c.mode);
        TestDirectory above;
        above.MakeDirectory("home");
        // The mode is changed on a folder one level below the test directory, so the fault lies
        // above the state folder and not in it.
        const std::string home = above / "home";
        const ScopedVariable stateHome("XDG_STATE_HOME", home);
        chmod(home.c_str(), c.mode);
        const std::optional<std::string> refusal = StateFolder::ForEditorFolder("/srv/bbs/vex").Refusal();
        if (c.refused) {
            // The message names two paths: the state folder that goes unused, and in brackets the
            // folder above it that is at fault.
            EXPECT_EQ(refusal, "VEX's state folder " + home +
                                   "/vexillum/vex-9e265d7463c8de37 lies below a folder others may change (" + home +
                                   " is writable by others); VEX keeps none of its own files there");
        } else {
            EXPECT_EQ(refusal, std::nullopt);
        }
    }
}

// At takes the given folder as it stands, adding neither vexillum nor a name with digits. In 0720
// the group's write bit alone is enough for a refusal.
TEST(StateFolder, AnExplicitFolderIsCheckedTheSameWay) {
    TestDirectory folder;
    EXPECT_EQ(StateFolder::At(folder.Path()).File("VEXSAUCE.TXT"), folder / "VEXSAUCE.TXT");
    chmod(folder.Path().c_str(), 0720);
    EXPECT_EQ(StateFolder::At(folder.Path()).Refusal(),
              "VEX's state folder " + folder.Path() + " is writable by others; VEX keeps none of its own files there");
}

TEST(StateFolder, ARelativeFolderIsTakenFromTheWorkingDirectoryOnceAtTheStart) {
    TestDirectory editor;
    editor.MakeDirectory("Editor");
    TestDirectory elsewhere;
    editor.Enter();
    // The relative name has to be resolved here, while the working directory is still the one it
    // was meant for.
    const ProgramFolders folders = ProgramFolders::ForEditorFolder("Editor");
    elsewhere.Enter();  // what is made at the start stays where it was
    EXPECT_EQ(folders.editor, editor / "Editor");
    EXPECT_EQ(folders.EditorFile("VEX.CFG"), editor / "Editor/VEX.CFG");
    // Equal only if the state folder's digits come from the absolute path. Taken from the bare
    // "Editor", they would be the same for every folder of that name.
    EXPECT_EQ(folders.state.Path(), StateFolder::ForEditorFolder(editor / "Editor").Path());
    EXPECT_TRUE(folders.state.Path().ends_with("/vexillum/" + StateFolderName(editor / "Editor")));
    // The working directory is now the other one, so "." means a different folder than at the
    // start of the test.
    EXPECT_EQ(ProgramFolders::ForEditorFolder(".").editor, std::filesystem::current_path().string());
}

}  // namespace
