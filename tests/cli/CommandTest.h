#pragma once
// Runs VEX's command line in-process on a fresh editor's folder holding
// VEX.CFG and a LORD directory "LORD".
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "files/StateFolder.h"
#include "formats/config/ConfigRecord.h"
#include "tests/support/TestDirectory.h"

struct CommandResult {
    int code = 0;
    std::string out;
    std::string err;
};

// Saves keep versions while it lives (the test runs keep none).
struct KeepingVersions {
    KeepingVersions() { setenv("VEX_KEEP_VERSIONS", "10", 1); }
    ~KeepingVersions() { unsetenv("VEX_KEEP_VERSIONS"); }
    KeepingVersions(const KeepingVersions&) = delete;
    KeepingVersions& operator=(const KeepingVersions&) = delete;
};

class CommandTest : public ::testing::Test {
protected:
    CommandTest() {
        dir.Enter();
        ConfigRecord config = ConfigRecord::NewDefault();
        config.LordPath.Set("LORD\\");
        dir.Write("VEX.CFG", config.ToBytes());
        dir.MakeDirectory("LORD");
    }

    CommandResult Run(std::vector<std::string> words) {
        // Each call names the test's folder with --dir, so tests give just the command's own
        // words.
        words.insert(words.begin(), {"VEX", "--dir", dir.Path()});
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        // argv points into the strings of words, so words must not change from here until the
        // command has returned.
        for (std::string& word : words) argv.push_back(word.data());
        // C programs get a null after the last argument. It is not counted in argc, which is why
        // words.size() is passed below.
        argv.push_back(nullptr);
        CommandResult result;
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        result.code = RunCommandLine(static_cast<int>(words.size()), argv.data());
        result.out = ::testing::internal::GetCapturedStdout();
        result.err = ::testing::internal::GetCapturedStderr();
        return result;
    }

    std::string Lord(const std::string& name) const { return "LORD/" + name; }
    // Where the commands keep VEX's own files for this editor's folder.
    StateFolder State() const { return StateFolder::ForEditorFolder(dir.Path()); }
    void WriteText(const std::string& name, const std::string& text) const {
        dir.Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    TestDirectory dir;
};
