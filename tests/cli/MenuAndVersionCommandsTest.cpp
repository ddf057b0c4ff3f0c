/*
 * Runs the menus, versions and restore commands in a scratch LORD directory and checks exit codes,
 * output and above all the bytes left in the files. The fixture lays down a small LORDTXT.DAT; a
 * test then writes a body file, runs a command and reads the result back as text. The rule for
 * section bodies, WhyNotAsHeld, is called directly. The last three tests also prepare the version
 * store, through an environment variable or by building the state folder with the modes the case
 * needs.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "cli/MenuCommands.h"
#include "tests/cli/CommandTest.h"

namespace {

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// LORD's own ways: LF and CR LF ends, a name twice, text before the first header.
constexpr std::string_view kMenus =
    "; LORD's menus\r\n@#MAIN\r\n`4Hello\r\n\x1B[1;44mBlue\n@#MAIN\r\nSecond\r\n@#SHOP\r\n"
    "`2Buy`` now\r\n@#\r\n";

class MenuCommands : public CommandTest {
protected:
    MenuCommands() { WriteText(Lord("LORDTXT.DAT"), std::string(kMenus)); }
};

TEST_F(MenuCommands, ExportThenImportOfEverySectionLeavesTheFile) {
    // Names match in either case, and the occurrence counts equal names from the top: main with 2
    // is the MAIN that holds Second.
    for (const auto& [name, occurrence] : {std::pair("MAIN", "1"), {"main", "2"}, {"SHOP", "1"}}) {
        SCOPED_TRACE(std::string(name) + " " + occurrence);
        // Stops here on failure, since the rounds share body.txt and the import would otherwise
        // take the previous section's text.
        ASSERT_EQ(Run({"menus", "export", name, "--occurrence", occurrence, "body.txt"}).code, 0);
        const CommandResult imported = Run({"menus", "import", name, "body.txt", "--occurrence", occurrence});
        EXPECT_NE(imported.out.find("nothing to change"), std::string::npos) << imported.out << imported.err;
        EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))), kMenus);
    }
    Run({"menus", "export", "MAIN", "body.txt"});
    // With no occurrence the first MAIN is taken. The LF after Blue ends the section's last line
    // and is left out of the body.
    EXPECT_EQ(Text(dir.Read("body.txt")), "`4Hello\r\n\x1B[1;44mBlue");
}

TEST_F(MenuCommands, AnImportReplacesItsSectionThroughTheDrawersRewrite) {
    WriteText("shop.txt", "`9Closed");
    const CommandResult imported = Run({"menus", "import", "shop", "shop.txt"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    // Both MAINs and the lone LF stand as they were, and Closed, which came without a line end,
    // gets CR LF. The literal is split after the Ctrl-Z because a hex escape takes in every hex
    // digit that follows, and the E and d of Edited are two.
    EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))),
              "; LORD's menus\r\n@#MAIN\r\n`4Hello\r\n\x1B[1;44mBlue\n@#MAIN\r\nSecond\r\n@#SHOP\r\n`9Closed\r\n"
              "@#\x1A"
              "Edited Using Vexillum 1.6\r\n");
}

TEST_F(MenuCommands, ArtIsDrawnAsLordWouldAndItsSauceLeftOut) {
    WriteText("art.ans",
              "\x1B[1;31mHi\x1A"
              "SAUCE00 not art");
    // Without --codes the bytes would go in as they are, which the Ctrl-Z rules out. ART is in no
    // menu file yet, so --in names the one to add it to.
    EXPECT_NE(Run({"menus", "import", "ART", "art.ans", "--in", "LORDTXT.DAT"}).err.find("holds a Ctrl-Z"),
              std::string::npos);
    const CommandResult drawn = Run({"menus", "import", "ART", "art.ans", "--in", "LORDTXT.DAT", "--codes"});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    ASSERT_EQ(Run({"menus", "export", "ART", "art.txt"}).code, 0);
    const std::string body = Text(dir.Read("art.txt"));
    EXPECT_EQ(body.substr(0, 8), "`2`c`.`@") << body;  // light red, the loader's bright red
    EXPECT_EQ(body.find("SAUCE"), std::string::npos);
}

// Colour codes hold a foreground only: art on a background is refused
// unless forced, naming the lines, as the drawer's save box does.
TEST_F(MenuCommands, CodesRefuseWhatTheyCannotHoldUnlessForced) {
    WriteText("bank.ans", "\x1B[1;37;45mBANK\r\n\x1B[0;5;31mX\r\n\x1B[0;30;45m  \r\n");
    const CommandResult refused = Run({"menus", "import", "BANK", "bank.ans", "--in", "LORDTXT.DAT", "--codes"});
    EXPECT_NE(refused.code, 0);
    EXPECT_NE(refused.err.find("BANK: 6 cells on a background other than black, lines 1 and 3 will not load back as "
                               "drawn (--ansi keeps them); 1 cell blinking, line 2 will not load back as drawn "
                               "(--ansi keeps them); 2 cells in black text (it has no code), line 3 will not load "
                               "back as drawn (--ansi keeps them); --force saves all the same"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))), kMenus);

    const CommandResult forced =
        Run({"menus", "import", "BANK", "bank.ans", "--in", "LORDTXT.DAT", "--codes", "--force"});
    ASSERT_EQ(forced.code, 0) << forced.err;
    for (const char* said : {"6 cells on a background other than black, lines 1 and 3", "1 cell blinking, line 2",
                             "2 cells in black text (it has no code), line 3"})
        EXPECT_NE(forced.err.find(said), std::string::npos) << said << "\n" << forced.err;
    // No --in this time: the forced import has already added BANK to LORDTXT.DAT.
    EXPECT_EQ(Run({"menus", "import", "BANK", "bank.ans", "--ansi"}).code, 0) << "ANSI holds them all";
}

// The masters' speeches are sections as the menus are, named up to 13 characters.
TEST_F(MenuCommands, TrainTxtIsListedExportedAndImportedAsTheMenuFilesAre) {
    const std::string train = "@#LEVEL1MALE\r\n`2Hi\r\n@#LEVEL10FEMALE\r\n`0Ten\r\n@#\r\n";
    WriteText(Lord("TRAINTXT.DAT"), train);
    const CommandResult listed = Run({"menus", "list", "--format", "csv"});
    EXPECT_NE(listed.out.find("TRAINTXT.DAT,LEVEL10FEMALE,1,"), std::string::npos) << listed.out;
    ASSERT_EQ(Run({"menus", "export", "level10female", "ten.txt"}).code, 0);
    EXPECT_EQ(Text(dir.Read("ten.txt")), "`0Ten");
    WriteText("ten.txt", "`9Eleven");
    const CommandResult imported = Run({"menus", "import", "LEVEL10FEMALE", "ten.txt", "--in", "traintxt.dat"});
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(imported.out, "TRAINTXT.DAT: LEVEL10FEMALE replaced\n");
    EXPECT_EQ(Text(dir.Read(Lord("TRAINTXT.DAT"))),
              "@#LEVEL1MALE\r\n`2Hi\r\n@#LEVEL10FEMALE\r\n`9Eleven\r\n"
              "@#\x1A"
              "Edited Using Vexillum 1.6\r\n");
    EXPECT_EQ(Text(dir.Read(Lord("LORDTXT.DAT"))), kMenus);
    const CommandResult missing = Run({"menus", "export", "NOSUCH"});
    EXPECT_NE(missing.err.find("no section NOSUCH in LORDTXT.DAT, LORDEXT.DAT or TRAINTXT.DAT"), std::string::npos)
        << missing.err;
}

TEST(MenuBodies, WhatCannotBeASectionAsItIs) {
    // An empty answer means the body can be held. Here the backtick takes the @ as its colour
    // code, so the # behind it ends no section, while a bare @# does, even in mid-line.
    EXPECT_EQ(WhyNotAsHeld("`4Hi\r\n`@#red hash\r\n"), "");
    EXPECT_NE(WhyNotAsHeld("Hi\r\n@#NEXT\r\n"), "");
    // LORD's reader ends the section at an "@#" anywhere on a line.
    EXPECT_EQ(WhyNotAsHeld("a price @# the door\r\n"),
              "a line of it holds @#, where LORD's reader would end the section");
    EXPECT_NE(WhyNotAsHeld("Hi\x1A"), "");
}

TEST_F(MenuCommands, VersionsListsWhatSavesKeptAndRestorePutsOneBack) {
    // Set for the whole process, so it has to be unset at the end. The checks below are EXPECT,
    // which go on after a failure; an ASSERT would return with the variable still set.
    setenv("VEX_KEEP_VERSIONS", "10", 1);
    WriteText("shop.txt", "First");
    Run({"menus", "import", "SHOP", "shop.txt"});
    const std::vector<uint8_t> first = dir.Read(Lord("LORDTXT.DAT"));
    WriteText("shop.txt", "Second");
    Run({"menus", "import", "SHOP", "shop.txt"});
    const CommandResult versions = Run({"versions", "lordtxt.dat", "--format", "csv"});
    EXPECT_EQ(versions.out.substr(0, versions.out.find('\n')), "Number,File,Saved Over,Kept As\r");
    EXPECT_NE(versions.out.find("\n2,LORDTXT.DAT,"), std::string::npos) << versions.out;
    // Version 1 is the newest: the second import saved over the first one's result, so that comes
    // back, while 2 is the menu file as the fixture wrote it.
    const CommandResult restored = Run({"restore", "LORDTXT.DAT", "1"});
    EXPECT_EQ(restored.code, 0) << restored.err;
    EXPECT_EQ(dir.Read(Lord("LORDTXT.DAT")), first);
    EXPECT_NE(Run({"restore", "LORDTXT.DAT", "9"}).err.find("no version 9 of LORDTXT.DAT"), std::string::npos);
    unsetenv("VEX_KEEP_VERSIONS");
}

// What is not a version of its file (planted, or cut short) is named and never put back.
TEST_F(MenuCommands, AVersionNotOfItsFilesShapeIsNamedAndNotRestored) {
    // 472 bytes are two whole records of 236, so the player file itself gives no reason to refuse.
    const std::vector<uint8_t> players(472, 'p');
    dir.Write(Lord("PLAYER.DAT"), players);
    const std::string planted = State().File("versions") + "/PLAYER.DAT.20261225-110300.123456";
    std::filesystem::create_directory(State().File("versions"));
    // Owner only, or the folder could be refused as writable by others before the link is looked
    // at.
    chmod(State().File("versions").c_str(), 0700);
    std::filesystem::create_symlink("/etc/passwd", planted);
    const CommandResult versions = Run({"versions", "PLAYER.DAT"});
    EXPECT_EQ(versions.out, "no versions kept of PLAYER.DAT\n");
    EXPECT_EQ(versions.err, "VEX: " + planted + ": is a symbolic link\n");
    const CommandResult restored = Run({"restore", "PLAYER.DAT", "1"});
    // The link gets no number, so there is no version 1 to restore and its target's bytes do not
    // reach PLAYER.DAT.
    EXPECT_EQ(restored.code, 1);
    EXPECT_NE(restored.err.find("no version 1 of PLAYER.DAT"), std::string::npos) << restored.err;
    EXPECT_EQ(dir.Read(Lord("PLAYER.DAT")), players);
}

// A refused state folder is said once, by the start, and versions and
// restore then fail: no version is listed as missing that may be there.
TEST_F(MenuCommands, VersionsAndRestoreFailWhileTheStateFolderIsRefused) {
    dir.Write(Lord("PLAYER.DAT"), std::vector<uint8_t>(236, 'p'));
    const std::string folder = State().Path();
    std::filesystem::create_directories(folder);
    chmod(folder.c_str(), 0777);
    const std::string refused =
        "VEX: VEX's state folder " + folder + " is writable by others; VEX keeps none of its own files there\n";
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"versions", "PLAYER.DAT"}, std::vector<std::string>{"restore", "PLAYER.DAT", "1"}}) {
        SCOPED_TRACE(command.front());
        const CommandResult result = Run(command);
        EXPECT_EQ(result.code, 1);
        EXPECT_EQ(result.out, "");
        // The whole of standard error is compared, so the refusal may appear just once, followed
        // by the command's own failure.
        EXPECT_EQ(result.err, refused + "VEX: no kept versions can be read while VEX's state folder is refused\n");
    }
    chmod(folder.c_str(), 0700);
}

}  // namespace
