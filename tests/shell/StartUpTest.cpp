/*
 * Checks how the editor starts, refuses or fails, by its output streams, exit code and the files
 * left behind. Three tests run the built program without a terminal, in a temporary folder tree
 * that each case fills differently, so they end at a missing file, an unusable folder or the
 * monitor check. The short-file test needs a pseudo-terminal, because the records are read only
 * after that check has passed. The last test calls the resource reader inside this process
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/config/ConfigRecord.h"
#include "formats/vexdat/ResourceImage.h"
#include "tests/support/PtyRunner.h"
#include "tests/support/TestDirectory.h"
#include "tests/support/TestProgram.h"

namespace {

// Adding i / 16 makes neighbouring blocks differ, so data taken from a shifted offset shows: index
// 16 gives 17, and index 256 gives 272, stored as 16, where a plain counter would be back at 0.
std::vector<uint8_t> Numbered(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i / 16 + i);
    return bytes;
}

const char* const kNoDat =
    "VEX.DAT not found, this is essential for VEX. Please restore from\n"
    "the original archive.\n";
const char* const kNoCfg = "VEX.CFG not found, please run SETUP.EXE to create.\n";
const char* const kTesting = "Testing for vga monitor...";
const char* const kNoVga =
    "Failed.\n"
    "You must have a VGA monitor to run this program.\n";

// A copy of VEX in a folder of its own, without VEX.DAT beside it.
std::string LoneEditor(TestDirectory& dir) {
    dir.MakeDirectory("program");
    std::string path = dir / "program/VEX";
    // Copied rather than run in place, so that the program's own folder and the share/vexillum
    // folder beside it lie in the test directory and hold just what a case puts there.
    std::filesystem::copy_file(std::string(VEX_BIN_DIR) + "/VEX", path);
    return path;
}

// What the refusals say goes to standard error; the check's own words stay on standard output.
TEST(EditorStartUp, ChecksWithoutATerminal) {
    const std::vector<uint8_t> cfg = ConfigRecord::NewDefault().ToBytes();
    // 8960 bytes is the shortest VEX.DAT that can be read whole; one byte less is run-time error
    // 100 further down.
    const std::vector<uint8_t> dat = Numbered(8960);
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
        std::string out;
        std::string err;
        // A process status keeps only the low eight bits, so 942 arrives as 942 - 3 * 256 = 174.
        int exitCode;
    } cases[] = {
        {"nothing", {}, "", kNoDat, 1},
        {"only VEX.CFG", {{"work/VEX.CFG", cfg}}, "", kNoDat, 1},
        {"only VEX.DAT", {{"work/VEX.DAT", dat}}, "", kNoCfg, 1},
        {"VEX.DAT as a directory", {{"work/VEX.DAT/x", {}}}, "", kNoCfg, 1},
        {"both", {{"work/VEX.DAT", dat}, {"work/VEX.CFG", cfg}}, kTesting, kNoVga, 942 & 0xFF},
        {"both in lower case", {{"work/vex.dat", dat}, {"work/Vex.Cfg", cfg}}, kTesting, kNoVga, 942 & 0xFF},
        {"an old VEX.CFG",
         {{"work/VEX.DAT", dat}, {"work/VEX.CFG", std::vector<uint8_t>(137, 0)}},
         kTesting,
         kNoVga,
         942 & 0xFF},
        {"VEX.DAT beside the program", {{"program/VEX.DAT", dat}, {"work/VEX.CFG", cfg}}, kTesting, kNoVga, 942 & 0xFF},
        {"VEX.DAT in the install's data folder",
         {{"share/vexillum/VEX.DAT", dat}, {"work/VEX.CFG", cfg}},
         kTesting,
         kNoVga,
         942 & 0xFF},
    };
    for (const auto& c : cases) {
        TestDirectory dir;
        const std::string editor = LoneEditor(dir);
        dir.MakeDirectory("work");
        for (const auto& [name, bytes] : c.files) {
            // The folder is what stands before the last slash, so work/VEX.DAT/x turns
            // work/VEX.DAT into a directory and writes no file. That case expects the complaint
            // about VEX.CFG, since a directory of the right name counts as found.
            dir.MakeDirectory(name.substr(0, name.rfind('/')));
            if (!name.ends_with("/x")) dir.Write(name, bytes);
        }
        // Listed before and after the run: a start that gets no further than these checks must not
        // create, remove or rename a file.
        const auto before = dir.Names();
        const ProgramRun run = RunWithoutTerminal(editor, dir / "work");
        EXPECT_EQ(run.out, c.out) << c.what;
        // Only the beginning is compared, because the message for a missing VEX.DAT goes on with
        // the folders searched, and those differ from run to run.
        EXPECT_TRUE(run.err.starts_with(c.err)) << c.what << ": " << run.err;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(dir.Names(), before) << c.what;
    }
}

// A missing VEX.DAT says where it was looked for, in order, on standard error.
TEST(EditorStartUp, AMissingVexDatNamesTheFoldersSearched) {
    TestDirectory dir;
    const std::string editor = LoneEditor(dir);
    dir.MakeDirectory("work");
    const ProgramRun run = RunWithoutTerminal(editor, dir / "work");
    // The working directory comes first, then the program's folder, then share/vexillum under the
    // parent of the program's folder. Here the whole text must match, unlike in the table above.
    const std::string searched = std::string(kNoDat) + "VEX: VEX.DAT was looked for in " + (dir / "work") + ", " +
                                 (dir / "program") + ", " + dir.Path() + "/share/vexillum\n";
    EXPECT_EQ(run.err, searched);
    EXPECT_EQ(run.exitCode, 1);
}

// --dir and VEX_DIR name the editor's folder from anywhere; --dir wins.
TEST(EditorStartUp, TheEditorsFolderIsNamedByDirOrTheEnvironment) {
    TestDirectory dir;
    dir.MakeDirectory("editor");
    dir.MakeDirectory("elsewhere");
    // VEX.CFG is what tells the two folders apart: a run that ends up in editor reaches the
    // monitor check, one that stays in elsewhere stops with kNoCfg. Neither holds a VEX.DAT, so
    // that has to be found by the rest of the search.
    dir.Write("editor/VEX.CFG", ConfigRecord::NewDefault().ToBytes());
    const std::string editor = dir / "editor", elsewhere = dir / "elsewhere";
    // An empty VEX_DIR is no error and leaves the run in its working directory. A folder that does
    // not exist ends the run with status 1, and the message says whether the option or the
    // variable named it.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string out;
        std::string err;
        int exitCode;
    } cases[] = {
        {{"--dir", editor}, {}, kTesting, kNoVga, 942 & 0xFF},
        {{"--dir=" + editor}, {}, kTesting, kNoVga, 942 & 0xFF},
        {{}, {"VEX_DIR=" + editor}, kTesting, kNoVga, 942 & 0xFF},
        {{"--dir", elsewhere}, {"VEX_DIR=" + editor}, "", kNoCfg, 1},
        {{}, {"VEX_DIR="}, "", kNoCfg, 1},
        {{"--dir", dir / "missing"},
         {},
         "",
         "VEX: cannot use the editor's folder '" + (dir / "missing") + "' (--dir): No such file or directory\n",
         1},
        {{},
         {"VEX_DIR=" + (dir / "missing")},
         "",
         "VEX: cannot use the editor's folder '" + (dir / "missing") + "' (VEX_DIR): No such file or directory\n",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments) + testing::PrintToString(c.environment));
        const ProgramRun run = RunWithoutTerminal("VEX", elsewhere, c.arguments, c.environment);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.exitCode, c.exitCode);
    }
}

// The same 137-byte VEX.CFG passes unnoticed without a terminal, where the run ends before reading
// it. On a pty the program goes on to the records, and 8959 bytes is one too few for VEX.DAT.
TEST(EditorStartUp, AFileShorterThanItsRecordIsRunTimeError100) {
    const std::vector<uint8_t> cfg = ConfigRecord::NewDefault().ToBytes();
    const struct {
        const char* what;
        std::vector<uint8_t> dat;
        std::vector<uint8_t> cfg;
    } cases[] = {
        {"short VEX.DAT", Numbered(8959), cfg},
        {"old 137-byte VEX.CFG", Numbered(8960), std::vector<uint8_t>(137, 0)},
    };
    for (const auto& c : cases) {
        TestDirectory dir;
        dir.Write("VEX.DAT", c.dat);
        dir.Write("VEX.CFG", c.cfg);
        PtyOptions options;
        options.workingDirectory = dir.Path();
        PtyRunner run("VEX", options);
        ASSERT_TRUE(run.WaitForExit()) << c.what;
        EXPECT_EQ(run.ExitCode(), 100) << c.what;
        EXPECT_NE(run.Output().find("Runtime error 100"), std::string::npos) << c.what;
        // Even when it ends in an error, the program must hand the terminal back in its earlier
        // modes and leave the short VEX.CFG as it was.
        EXPECT_TRUE(run.TermiosRestored()) << c.what;
        EXPECT_EQ(dir.Read("VEX.CFG"), c.cfg) << c.what;
    }
}

// The two fonts start at 0 and 4096 and the palette at 8192; the last 40 of the 9000 bytes are
// ignored.
TEST(EditorResourceImage, TakesTheFirst8960BytesOfALongerFile) {
    TestDirectory dir;
    dir.Enter();
    const auto bytes = Numbered(9000);
    dir.Write("vex.dat", bytes);
    ReadResourceImage("vex.dat");
    const ResourceImageData& image = ResourceImage();
    EXPECT_TRUE(std::equal(image.EditorFont.begin(), image.EditorFont.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(image.StandardFont.begin(), image.StandardFont.end(), bytes.begin() + 4096));
    EXPECT_TRUE(std::equal(image.Palette.begin(), image.Palette.end(), bytes.begin() + 8192));
}

}  // namespace
