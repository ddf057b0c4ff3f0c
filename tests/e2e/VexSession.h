#pragma once
// A directory VEX can start in: VEX.DAT from the build, and VEX.CFG with the
// demo LORD directory that make-demo writes under LORD/.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/StateFolder.h"
#include "tests/support/PtyRunner.h"
#include "tests/support/TestDirectory.h"

class VexSession : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(VEX_BIN_DIR) / "VEX.DAT", dir_ / "VEX.DAT");
        MakeDemo();
    }

    void MakeDemo() const {
        std::string command = std::string(VEX_BIN_DIR) + "/make-demo '" + dir_.string() + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    std::filesystem::path Lord(const std::string& name) const { return dir_ / "LORD" / name; }
    // Where VEX keeps its own files for this editor's folder.
    std::filesystem::path State(const std::string& name) const {
        return std::filesystem::path(StateFolder::ForEditorFolder(dir_.string()).Path()) / name;
    }
    std::vector<uint8_t> Read(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) const {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    PtyOptions Options(int rows = 25) const {
        PtyOptions options;
        options.rows = rows;
        options.workingDirectory = dir_.string();
        return options;
    }
    // One key at a time, each after the screen settled, so a lone Esc is
    // never taken for an Alt prefix.
    static void Press(PtyRunner& run, std::string_view keys) {
        run.Send(keys);
        run.ReadFor(250);
    }
    static void ExpectCleanEnd(PtyRunner& run) {
        ASSERT_TRUE(run.WaitForExit()) << run.Screen().Text();
        EXPECT_EQ(run.ExitCode(), 0);
        EXPECT_TRUE(run.TermiosRestored());
        EXPECT_FALSE(run.Screen().AltScreen());
        EXPECT_TRUE(run.Screen().CursorVisible());
    }

    TestDirectory temporary_;
    std::filesystem::path dir_ = temporary_.Path();
};

inline constexpr std::string_view kUpKey = "\x1b[A";
inline constexpr std::string_view kDownKey = "\x1b[B";
inline constexpr std::string_view kDelKey = "\x1b[3~";
