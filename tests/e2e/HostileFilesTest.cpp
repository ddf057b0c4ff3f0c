// VEX on files that are not what they seem: a FIFO or a device where
// PLAYER.DAT should be is refused at once with a clear report, and a LORD
// directory whose name holds escape bytes reaches the report only as text.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "VexSession.h"
#include "formats/config/ConfigRecord.h"

namespace {

class HostileFiles : public VexSession {
protected:
    void SetLordPath(const std::string& dosPath) const {
        ConfigRecord record = ConfigRecord::FromBytes(Read(dir_ / "VEX.CFG").data());
        record.LordPath.Set(dosPath);
        Write(dir_ / "VEX.CFG", record.ToBytes());
    }
    // Opens the player editor, which ends the program with the report.
    static std::string ReportOfPlayerEditor(PtyRunner& run, int code) {
        EXPECT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
        Press(run, "\r");
        EXPECT_TRUE(run.WaitForExit()) << run.Screen().Text();
        EXPECT_EQ(run.ExitCode(), code);
        EXPECT_TRUE(run.TermiosRestored());
        EXPECT_FALSE(run.Screen().AltScreen());
        const std::string& out = run.Output();
        const size_t at = out.find("Runtime error");
        if (at == std::string::npos) return "";
        // The whole report, its lines ending in "\n".
        std::string report;
        for (char c : out.substr(at))
            if (c != '\r') report += c;
        while (report.ends_with('\n')) report.pop_back();
        return report;
    }
};

TEST_F(HostileFiles, AFifoOrADeviceAsPlayerDatIsRefusedAtOnce) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"a FIFO (named pipe)", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0666), 0); }},
        {"a character device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Lord("PLAYER.DAT"));
        c.make(Lord("PLAYER.DAT"));
        PtyRunner run("VEX", Options());
        const std::string report = ReportOfPlayerEditor(run, EINVAL);
        EXPECT_TRUE(report.starts_with("Runtime error 22: ")) << report;
        EXPECT_TRUE(report.ends_with("/PLAYER.DAT: is " + std::string(c.what) + ", not a regular file")) << report;
    }
}

TEST_F(HostileFiles, EscapeBytesInTheLordPathAreShownInTheReportNeverSent) {
    // Sets the window title, then asks the terminal to type it back as input.
    const std::string name = "L\x1b]0;owned\a\x1b[21t";
    std::filesystem::create_directories(dir_ / name / "PLAYER.DAT");
    SetLordPath(name + "\\");
    PtyRunner run("VEX", Options());
    const std::string report = ReportOfPlayerEditor(run, EISDIR);
    // Longer than a line: broken at a blank.
    EXPECT_EQ(report, "Runtime error 21: L^[]0;owned^G^[[21t/PLAYER.DAT: is a directory, not a regular\nfile");
}

}  // namespace
