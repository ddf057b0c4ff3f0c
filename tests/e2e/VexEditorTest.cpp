// VEX in a pseudo-terminal: the keys and pointer reports a terminal sends,
// the screen a user sees, and the files left behind.
#include <gtest/gtest.h>

#include "VexSession.h"

namespace {

// Drives VEX through a pseudo-terminal as a user would: it sends escape sequences for keys and
// pointer, waits for text on the emulated screen, and judges the run by that screen, the exit
// state and the bytes left in PLAYER.DAT. The tests wait for the main menu before the first key
// and leave by Up, which wraps to Quit, and Enter. The saving test edits a prepared file, keeps
// the prepared bytes, and compares offsets in both copies after the program has ended. Offsets
// count from the start of a record, and records follow one another without gaps.
constexpr int kRecord = 236;

// A little-endian number of the player record at offset.
int32_t Number(const std::vector<uint8_t>& file, int record, int offset, int width) {
    // Builds the value from the highest byte down, then moves its top bit to bit 31 so that the
    // shift back copies the sign: FF FF with width 2 becomes FFFF0000 and then -1. Width must be 1
    // to 4, since 0 would shift by 32.
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | file[static_cast<size_t>(record * kRecord + offset + i)];
    int shift = 32 - 8 * width;
    return static_cast<int32_t>(value << shift) >> shift;
}

// Writes the low byte first and drops what does not fit the width: 20 in two bytes is 14 00. The
// vector must already reach past the field, because nothing is appended.
void SetNumber(std::vector<uint8_t>& file, int record, int offset, int width, int32_t value) {
    for (int i = 0; i < width; ++i)
        file[static_cast<size_t>(record * kRecord + offset + i)] =
            static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

class VexEditor : public VexSession {};

TEST_F(VexEditor, StartsOnTheMainMenuAndQuitsToASaneTerminal) {
    for (int rows : {25, 50}) {
        SCOPED_TRACE(rows);
        PtyRunner run("VEX", Options(rows));
        ASSERT_TRUE(run.WaitForText("Quit Vexillum V1.60")) << run.Screen().Text();
        ASSERT_TRUE(run.WaitForText("Available Memory:"));
        EXPECT_NE(run.Screen().RowText(rows - 1).find("Available Memory:"), std::string::npos);
        const TermColour highlighted = run.Screen().Cell(10, 2).background;
        const TermColour plain = run.Screen().Cell(10, 3).background;
        // Compares the red part alone, so a highlight that differed just in green or blue would
        // fail here.
        EXPECT_NE(highlighted.red, plain.red) << "line 1 stands out";
        Press(run, kUpKey);  // wraps to Quit
        Press(run, "\r");
        ExpectCleanEnd(run);
    }
}

TEST_F(VexEditor, AfterQuitTheShellLooksAsItDidBefore) {
    PtyRunner run("VEX", Options());
    ASSERT_TRUE(run.WaitForText("Quit Vexillum V1.60")) << run.Screen().Text();
    Press(run, kUpKey);
    Press(run, "\r");
    ExpectCleanEnd(run);
    EXPECT_FALSE(run.Screen().Contains("Testing for vga monitor")) << run.Screen().Text();
    EXPECT_FALSE(run.Screen().Contains("Checking for mouse"));
    // Together with the two texts above, this shows that the start-up messages are gone from the
    // restored screen and the cursor is back near its top.
    EXPECT_EQ(run.Screen().CursorRow(), 1);
}

TEST_F(VexEditor, KeysWaitWhileTheWindowIsTooSmall) {
    PtyRunner run("VEX", Options());
    ASSERT_TRUE(run.WaitForText("Quit Vexillum V1.60")) << run.Screen().Text();
    Press(run, kUpKey);  // Quit
    run.Resize(25, 70);
    // Enter may go out only once the notice is up. Sent earlier, it could reach the menu while
    // that still had its full size.
    ASSERT_TRUE(run.WaitForText("Please make the terminal at least 80 x 25")) << run.Screen().Text();
    Press(run, "\r");
    run.ReadFor(500);
    EXPECT_FALSE(run.Exited()) << "Enter acted on a screen nobody could see";
    // No further key is sent: the Enter held back at 70 columns has to pick Quit now.
    run.Resize(25, 80);
    ExpectCleanEnd(run);
}

TEST_F(VexEditor, EditsPlayersWithKeysAndPointerAndSavesOnEsc) {
    std::vector<uint8_t> players = Read(Lord("PLAYER.DAT"));
    // The changed copy is both the program's input and the baseline for the comparisons below, so
    // 20 is expected to come back as 12.
    SetNumber(players, 0, 127, 2, 20);  // Level above its bound
    SetNumber(players, 0, 163, 1, 0);   // Seen Bard: no
    Write(Lord("PLAYER.DAT"), players);

    PtyRunner run("VEX", Options());
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("Player Editor")) << run.Screen().Text();
    ASSERT_TRUE(run.WaitForText("Grimtooth"));

    // Two steps down from the first field reach Hit Points, and the fourteen below go on from
    // there to Level.
    for (int i = 0; i < 2; ++i) Press(run, kDownKey);
    Press(run, "\r");
    Press(run, "999\r");  // Hit Points: three digits room, clamped to HP Max
    for (int i = 0; i < 14; ++i) Press(run, kDownKey);
    Press(run, "\r");
    Press(run, PtyRunner::kEsc);  // Level: cancelled, still pulled inside its bounds
    // The pointer over Seen Bard, then a click.
    Press(run, "\x1b[<35;45;7M");
    // In these reports the column comes before the row, a final M is a press and a final m the
    // release.
    Press(run, "\x1b[<0;45;7M");
    Press(run, "\x1b[<0;45;7m");
    Press(run, "+");
    // The next keys act on the player shown, so the second one must be on screen before New Day
    // and Delete.
    ASSERT_TRUE(run.WaitForText("Lady Ravenna"));
    Press(run, "*");  // New Day
    Press(run, kDelKey);
    ASSERT_TRUE(run.WaitForText("Confirm Delete (y/N)"));
    Press(run, "y");
    Press(run, PtyRunner::kEsc);
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Press(run, kUpKey);
    Press(run, "\r");
    ExpectCleanEnd(run);

    std::vector<uint8_t> saved = Read(Lord("PLAYER.DAT"));
    // Has to be an ASSERT, as the checks below index into the second record.
    ASSERT_EQ(saved.size(), players.size() - kRecord) << "the deleted demo record is dropped";
    EXPECT_EQ(Number(saved, 0, 72, 2), Number(players, 0, 78, 2)) << "Hit Points = HP Max";
    EXPECT_EQ(Number(saved, 0, 127, 2), 12);
    EXPECT_EQ(Number(saved, 0, 163, 1), 5);
    // The player deleted in this run keeps its place as a record named X, a length byte of 1 and
    // one letter, so the record numbers held by others still fit.
    EXPECT_EQ(saved[kRecord], 1);
    EXPECT_EQ(saved[kRecord + 1], 'X');
    EXPECT_EQ(Number(saved, 1, 72, 2), Number(players, 1, 78, 2)) << "New Day before the delete";
    EXPECT_EQ(std::string(saved.begin() + 22, saved.begin() + 22 + saved[21]), "MORGAN BLACKWOOD");
    // Checks the demo data first: -1 below means something only if the first player was married to
    // record 1 before.
    ASSERT_EQ(Number(players, 0, 221, 2), 1);
    EXPECT_EQ(Number(saved, 0, 221, 2), -1) << "married to the deleted player";
    // Everything else is the file as it was.
    for (int i = 0; i < kRecord; ++i) {
        // Two-byte numbers need both offsets listed. 21 to 71 is the text checked above, with its
        // length byte at 21.
        bool edited =
            i == 72 || i == 73 || i == 127 || i == 128 || i == 163 || i == 221 || i == 222 || (i >= 21 && i < 72);
        if (edited) continue;
        EXPECT_EQ(saved[static_cast<size_t>(i)], players[static_cast<size_t>(i)]) << "byte " << i;
    }
}

TEST_F(VexEditor, MissingPlayerFileShowsABoxAndCreatesNothing) {
    std::filesystem::remove(Lord("PLAYER.DAT"));
    PtyRunner run("VEX", Options());
    ASSERT_TRUE(run.WaitForText("Quit Vexillum")) << run.Screen().Text();
    Press(run, "\r");
    ASSERT_TRUE(run.WaitForText("are not any payers to edit!")) << run.Screen().Text();
    EXPECT_TRUE(run.Screen().Contains("A Little Problem"));
    Press(run, "x");
    // The box must be gone before Up is sent, or the box could take the key meant for the menu.
    ASSERT_TRUE(run.WaitFor([](const VtermScreen& s) { return !s.Contains("A Little Problem"); }));
    Press(run, kUpKey);
    Press(run, "\r");
    ExpectCleanEnd(run);
    EXPECT_FALSE(std::filesystem::exists(Lord("PLAYER.DAT")));
}

}  // namespace
