/*
 * Checks how names typed in any case, with wildcards or in DOS form find files on a host that
 * tells upper from lower case. The fixture builds a small tree and enters it, so the tables can
 * use relative names. Exists answers whether a name or pattern finds anything, ResolvePath gives
 * the spelling on disk, and HostDirectory turns a DOS folder path into a host path with a closing
 * slash.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "files/FileTools.h"
#include "tests/support/TestDirectory.h"

namespace {

// VEX.DAT, lord/Player.dat, lord/MAIL1.DAT and lord/mail1.dat, empty/.
class FileNames : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("VEX.DAT", {1});
        dir.MakeDirectory("lord");
        dir.MakeDirectory("empty");
        dir.Write("lord/Player.dat", {1});
        dir.Write("lord/MAIL1.DAT", {1});
        // This name differs from the one above only in case, so the tests need a file system that
        // keeps both.
        dir.Write("lord/mail1.dat", {2});
        dir.Enter();
    }
    TestDirectory dir;
};

TEST_F(FileNames, ExistsMatchesWithoutCaseAndWithWildCards) {
    const struct {
        const char* name;
        bool found;
    } cases[] = {
        {"VEX.DAT", true},
        {"vex.dat", true},
        {"Vex.Dat", true},
        {"VEX.CFG", false},
        {"", false},
        {"VEX.DA", false},
        {"lord", true},
        {"LORD", true},
        {"LORD/", true},
        {"LORD/PLAYER.DAT", true},
        {"lord/player.DAT", true},
        {"NOPE/PLAYER.DAT", false},
        {"*", true},
        {"*.dat", true},
        {"V?X.*", true},
        {"?EX.DAT", true},
        {"*.XYZ", false},
        {"VEX.DAT?", false},
        {"LORD/P*R.DAT", true},
        {"LORD/*.CFG", false},
        {"EMPTY/*", false},
        {"LORD.*", true},  // "NAME.*" finds a name without an extension
        {"EMPTY", true},
        {"empty/.", true},
        {"VEX.DAT/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileTools::Exists(c.name), c.found) << "name: " << c.name;
}

TEST_F(FileNames, EveryComponentResolvesWithoutCaseAndAnExactMatchWins) {
    // Parts that exist take the spelling on disk and the rest stay as typed. "lord/Mail1.Dat"
    // matches two files exactly in neither case; "M" comes before "m" in byte order, so MAIL1.DAT
    // wins.
    const struct {
        const char* name;
        const char* host;
    } cases[] = {
        {"VEX.DAT", "VEX.DAT"},
        {"vex.dat", "VEX.DAT"},
        {"LORD/PLAYER.DAT", "lord/Player.dat"},
        {"LORD//PLAYER.DAT", "lord/Player.dat"},
        {"./Lord/player.dat", "./lord/Player.dat"},
        {"lord/MAIL1.DAT", "lord/MAIL1.DAT"},
        {"lord/mail1.dat", "lord/mail1.dat"},
        {"lord/Mail1.Dat", "lord/MAIL1.DAT"},  // no exact match: the first in byte order
        {"LORD/NEW.DAT", "lord/NEW.DAT"},      // a new file keeps its spelling
        {"NODIR/FILE.DAT", "NODIR/FILE.DAT"},
        {"LORD/", "lord/"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolvePath(c.name), c.host) << "name: " << c.name;

    std::string absolute = dir.Path() + "/LORD/PLAYER.DAT";
    EXPECT_EQ(ResolvePath(absolute), dir.Path() + "/lord/Player.dat");
}

TEST_F(FileNames, LordPathInDosFormMapsToTheHost) {
    // The directory's own path becomes a DOS path in capitals, so mapping it back works only if
    // every folder on the way is found without regard to case.
    std::string dos = dir.Path();
    std::replace(dos.begin(), dos.end(), '/', '\\');
    // Taking the character as unsigned matters: std::toupper is undefined for negative values,
    // which a plain char can hold.
    std::transform(dos.begin(), dos.end(), dos.begin(), [](unsigned char c) { return std::toupper(c); });
    // The drive letter is dropped, whichever it is, and a bare "C:" means the root. An empty path
    // stays empty and does not become "/".
    const struct {
        std::string dosPath;
        std::string host;
    } cases[] = {
        {"", ""},
        {"LORD\\", "lord/"},
        {"lord/", "lord/"},
        {"Lord", "lord/"},
        {".\\LORD\\", "./lord/"},
        {"NEW\\", "NEW/"},
        {"C:\\", "/"},
        {"C:", "/"},
        {"C:" + dos + "\\LORD\\", dir.Path() + "/lord/"},
        {"d:" + dos + "/lord\\", dir.Path() + "/lord/"},
        {dos + "\\LORD\\", dir.Path() + "/lord/"},
    };
    for (const auto& c : cases) EXPECT_EQ(HostDirectory(c.dosPath), c.host) << "path: " << c.dosPath;
}

}  // namespace
