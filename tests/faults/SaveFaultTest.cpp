// Every save, with each of its system calls failing in turn (ENOSPC, EIO):
// the file is afterwards the old one byte for byte or the new one complete,
// no temporary file is left, the program ends with the right error number and
// the terminal is as it was.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/PtyRunner.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUpKey = "\x1b[A";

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

// Keys that make the program save once and end.
using Drive = std::function<void(PtyRunner&)>;

// VEX: the player editor opened and left with Esc (it always saves), then Quit.
void EditPlayers(PtyRunner& run) {
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    run.Send("\r");
    ASSERT_TRUE(run.WaitForText("Player Editor")) << run.Screen().Text();
    run.ReadFor(100);
    run.Send(PtyRunner::kEsc);
    // A failed save ends the program here.
    if (!run.WaitFor([](const VtermScreen& s) { return !s.Contains("Player Editor"); })) return;
    run.ReadFor(100);
    run.Send(kUpKey);
    run.ReadFor(100);
    run.Send("\r");
}

// setup: Esc on the menu bar writes VEX.CFG and ends.
void LeaveSetup(PtyRunner& run) {
    ASSERT_TRUE(run.WaitForText("Fast Exit")) << run.Screen().Text();
    run.ReadFor(100);
    run.Send(PtyRunner::kEsc);
}

// upgrade needs no keys.
void Nothing(PtyRunner&) {}

struct SavePath {
    const char* name;
    const char* program;
    const char* file;  // relative to the directory, in the watched folder
    Drive drive;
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
// stale temporary file, and the directory's own flush after the rename.
bool Harmless(const std::string& call, const std::string& kind) {
    return call == "fchown" || call == "unlink" || kind == "directory";
}

class SaveFaults : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vex-fault-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = fs::canonical(pattern);
        fs::create_directory(root_ / "run");
        dir_ = root_ / "run";
        fs::copy_file(fs::path(VEX_BIN_DIR) / "VEX.DAT", dir_ / "VEX.DAT");
        std::string command = std::string(VEX_BIN_DIR) + "/make-demo '" + dir_.string() + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        // Junk after the record, which the save does not keep: the new file differs.
        auto config = *Contents(dir_ / "VEX.CFG");
        if (GetParam().save.program == std::string("upgrade")) config.resize(137);
        config.insert(config.end(), {1, 2, 3, 4, 5});
        Write(dir_ / "VEX.CFG", config);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path File() const { return dir_ / GetParam().save.file; }

    // Runs the program with the n-th call of its save failing; returns the
    // failed call ("write file"), or "" when the save had fewer calls.
    std::string RunFailing(int n, PtyRunner*& out, std::optional<PtyRunner>& run) {
        const Case& c = GetParam();
        const fs::path report = root_ / "report";
        fs::remove(report);
        PtyOptions options;
        options.workingDirectory = dir_.string();
        options.environment = {
            std::string("LD_PRELOAD=") + VEX_FAILING_CALLS,
            "VEX_FAIL_DIR=" + File().parent_path().string(),
            "VEX_FAIL_CALL=" + std::to_string(n),
            "VEX_FAIL_ERRNO=" + std::to_string(c.error),
            "VEX_FAIL_REPORT=" + report.string(),
            // The sanitizer build's runtime would insist on coming first.
            "ASAN_OPTIONS=verify_asan_link_order=0",
        };
        if (c.refuseNewFiles) options.environment.push_back("VEX_FAIL_CREATE=" + std::to_string(EACCES));
        run.emplace(c.save.program, options);
        out = &*run;
        c.save.drive(*run);
        EXPECT_TRUE(run->WaitForExit()) << run->Screen().Text();
        const auto failed = Contents(report);
        std::string text = failed ? std::string(failed->begin(), failed->end()) : "";
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    fs::path root_;
    fs::path dir_;
};

TEST_P(SaveFaults, EachFailingCallLeavesTheOldFileOrTheNewOne) {
    const Case& c = GetParam();
    const fs::path file = File();
    const auto old = *Contents(file);
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    const std::set<std::string> names = Names(file.parent_path());

    // The save without a fault gives the new file.
    std::vector<uint8_t> saved;
    {
        const fs::path scratch = root_ / "clean";
        fs::copy(dir_, scratch, fs::copy_options::recursive);
        PtyOptions options;
        options.workingDirectory = scratch.string();
        PtyRunner run(c.save.program, options);
        c.save.drive(run);
        ASSERT_TRUE(run.WaitForExit()) << run.Screen().Text();
        ASSERT_EQ(run.ExitCode(), 0) << run.Screen().Text();
        saved = *Contents(scratch / c.save.file);
        ASSERT_NE(saved, old) << "the save must change the file";
        fs::remove_all(scratch);
    }

    int failures = 0;
    for (int n = 1; n < 60; ++n) {
        SCOPED_TRACE("call " + std::to_string(n));
        Write(file, old);
        std::optional<PtyRunner> run;
        PtyRunner* r = nullptr;
        const std::string failed = RunFailing(n, r, run);
        SCOPED_TRACE("failed: " + failed);
        const auto now = Contents(file);
        ASSERT_TRUE(now == old || now == saved) << "a torn file";
        EXPECT_EQ(Names(file.parent_path()), names) << "debris or a lost file";
        EXPECT_TRUE(r->TermiosRestored());
        EXPECT_FALSE(r->Screen().AltScreen());
        EXPECT_TRUE(r->Screen().CursorVisible());
        struct stat after;
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (failed.empty()) {
            EXPECT_EQ(r->ExitCode(), 0) << r->Screen().Text();
            EXPECT_EQ(now, saved);
            break;
        }
        ++failures;
        const std::string call = failed.substr(0, failed.find(' '));
        const std::string kind = failed.substr(failed.find(' ') + 1);
        if (r->ExitCode() == 0 && Harmless(call, kind)) {
            EXPECT_EQ(now, saved);
            continue;
        }
        const int code = ExpectedExit(call, c.error);
        EXPECT_EQ(r->ExitCode(), code) << r->Screen().Text();
        EXPECT_TRUE(r->Screen().Contains("Runtime error " + std::to_string(code))) << r->Screen().Text();
    }
    EXPECT_GE(failures, 3) << "the save made too few calls: is the right folder watched?";
}

const SavePath kPlayers{"PlayerFile", "VEX", "LORD/PLAYER.DAT", EditPlayers};
const SavePath kSetup{"SetupConfig", "setup", "VEX.CFG", LeaveSetup};
const SavePath kUpgrade{"UpgradeConfig", "upgrade", "VEX.CFG", Nothing};

INSTANTIATE_TEST_SUITE_P(Saves, SaveFaults,
                         testing::Values(Case{kPlayers, ENOSPC, false}, Case{kPlayers, EIO, false},
                                         Case{kSetup, ENOSPC, false}, Case{kSetup, EIO, false},
                                         Case{kUpgrade, ENOSPC, false}, Case{kUpgrade, EIO, false}),
                         CaseName);

}  // namespace
