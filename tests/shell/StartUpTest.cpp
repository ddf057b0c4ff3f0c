#include <gtest/gtest.h>

#include "formats/config/ConfigRecord.h"
#include "formats/vexdat/ResourceImage.h"
#include "tests/support/PtyRunner.h"
#include "tests/support/TestDirectory.h"
#include "tests/support/TestProgram.h"

namespace {

std::vector<uint8_t> Numbered(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i / 16 + i);
    return bytes;
}

const char* const kNoDat =
    "VEX.DAT not found, this is essential for VEX. Please restore from\n"
    "the original archive.\n";
const char* const kNoCfg = "VEX.CFG not found, please run SETUP.EXE to create.\n";
const char* const kNoVga =
    "Testing for vga monitor...Failed.\n"
    "You must have a VGA monitor to run this program.\n";

TEST(EditorStartUp, ChecksWithoutATerminal) {
    const std::vector<uint8_t> cfg = ConfigRecord::NewDefault().ToBytes();
    const std::vector<uint8_t> dat = Numbered(8960);
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
        std::string out;
        int exitCode;
    } cases[] = {
        {"nothing", {}, kNoDat, 1},
        {"only VEX.CFG", {{"VEX.CFG", cfg}}, kNoDat, 1},
        {"only VEX.DAT", {{"VEX.DAT", dat}}, kNoCfg, 1},
        {"VEX.DAT as a directory", {{"VEX.DAT/x", {}}}, kNoCfg, 1},
        {"both", {{"VEX.DAT", dat}, {"VEX.CFG", cfg}}, kNoVga, 942 & 0xFF},
        {"both in lower case", {{"vex.dat", dat}, {"Vex.Cfg", cfg}}, kNoVga, 942 & 0xFF},
        {"an old VEX.CFG", {{"VEX.DAT", dat}, {"VEX.CFG", std::vector<uint8_t>(137, 0)}}, kNoVga, 942 & 0xFF},
    };
    for (const auto& c : cases) {
        TestDirectory dir;
        for (const auto& [name, bytes] : c.files) {
            if (name.find('/') != std::string::npos)
                dir.MakeDirectory(name.substr(0, name.find('/')));
            else
                dir.Write(name, bytes);
        }
        const auto before = dir.Names();
        const ProgramRun run = RunWithoutTerminal("VEX", dir.Path());
        EXPECT_EQ(run.out, c.out) << c.what;
        EXPECT_EQ(run.err, "") << c.what;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(dir.Names(), before) << c.what;
    }
}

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
        EXPECT_TRUE(run.TermiosRestored()) << c.what;
        EXPECT_EQ(dir.Read("VEX.CFG"), c.cfg) << c.what;
    }
}

TEST(EditorResourceImage, TakesTheFirst8960BytesOfALongerFile) {
    TestDirectory dir;
    dir.Enter();
    const auto bytes = Numbered(9000);
    dir.Write("vex.dat", bytes);
    ReadResourceImage();
    const ResourceImageData& image = ResourceImage();
    EXPECT_TRUE(std::equal(image.EditorFont.begin(), image.EditorFont.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(image.StandardFont.begin(), image.StandardFont.end(), bytes.begin() + 4096));
    EXPECT_TRUE(std::equal(image.Palette.begin(), image.Palette.end(), bytes.begin() + 8192));
}

}  // namespace
