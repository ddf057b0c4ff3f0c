// The problem box: the two lines as given where they fit, and a long reason
// (a path) broken anew inside the frame, which grows down to hold it.
#include "widgets/ProblemBox.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessConsole.h"

namespace {

class ProblemBoxScreen : public HeadlessConsole {
protected:
    std::string Text(int x, int y, size_t length) const {
        return host.RowText(y).substr(static_cast<size_t>(x - 1), length);
    }
};

TEST_F(ProblemBoxScreen, TwoLinesThatFitStandAsGiven) {
    host.AddKey('x');
    ProblemBox("Sorry, you cannot run a player editor when there", "are not any payers to edit!");
    EXPECT_EQ(Text(16, 11, 48), "Sorry, you cannot run a player editor when there");
    EXPECT_EQ(Text(27, 12, 27), "are not any payers to edit!");
    EXPECT_EQ(Text(29, 14, 23), "Press Any Key To Return");
    EXPECT_EQ(Text(15, 15, 1), "\xC0") << "the frame's bottom row is 15";
}

TEST_F(ProblemBoxScreen, ALongReasonIsBrokenInsideTheFrameAndTheBoxGrows) {
    const std::string path = "/srv/bbs/lord/" + std::string(60, 'd') + "/WEAPONS.DAT";
    host.AddKey('x');
    ProblemBox(path + " is a symbolic link, and no file is written through a link,",
               "so no edit could be saved. Nothing was changed.");
    std::string shown;
    int row = 11;
    for (; Text(29, row, 23) != "Press Any Key To Return" && row < 24; ++row) {
        EXPECT_EQ(Text(15, row, 1), "\xB3") << "row " << row << " runs into the frame";
        EXPECT_EQ(Text(64, row, 1), "\xBA") << "row " << row << " runs out of the frame";
        shown += Text(16, row, 48);
    }
    EXPECT_GT(row, 14) << "the box grew";
    // The path, longer than a row, cut where the row ends.
    EXPECT_NE(shown.find("/srv/bbs/lord/" + std::string(34, 'd')), std::string::npos) << shown;
    EXPECT_NE(shown.find(std::string(26, 'd') + "/WEAPONS.DAT"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Nothing was changed."), std::string::npos);
    EXPECT_EQ(Text(15, row + 1, 1), "\xC0") << "the frame closes below the key line";
}

}  // namespace
