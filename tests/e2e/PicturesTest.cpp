// make-pictures reaches every screen of the README's pictures from the demo
// directory, draws one PNG for each picture in docs/pictures/, and leaves
// the demo's files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "VexSession.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

class Pictures : public VexSession {};

TEST_F(Pictures, EachScreenIsReachedAndDrawnWithoutTouchingTheDemo) {
    const fs::path out = dir_ / "pictures";
    fs::create_directory(out);
    const std::set<std::string> lordFiles = Names(dir_ / "LORD");
    const std::vector<uint8_t> players = Read(Lord("PLAYER.DAT"));
    const std::vector<uint8_t> config = Read(dir_ / "VEX.CFG");

    const std::string command =
        std::string(VEX_BIN_DIR) + "/make-pictures '" + dir_.string() + "' '" + out.string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    EXPECT_EQ(Names(out), Names(fs::path(VEX_SOURCE_DIR) / "docs" / "pictures"));
    for (const std::string& name : Names(out)) {
        const std::vector<uint8_t> png = Read(out / name);
        EXPECT_TRUE(png.size() > 8 && png[1] == 'P' && png[2] == 'N' && png[3] == 'G') << name;
    }
    EXPECT_EQ(Names(dir_ / "LORD"), lordFiles);
    EXPECT_EQ(Read(Lord("PLAYER.DAT")), players);
    EXPECT_EQ(Read(dir_ / "VEX.CFG"), config);
}

}  // namespace
