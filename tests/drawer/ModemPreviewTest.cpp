// The preview's pace on the headless host, with a clock the test moves:
// each tick, then what the view shows.
#include "drawer/ModemPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/HeadlessConsole.h"

namespace {

class ModemPreview : public HeadlessConsole {
protected:
    // Counts the canvas rows only, as row 25 is the status line. The texts counted have 1,000
    // characters, 12 and a half rows, so nothing scrolls away.
    int DrawnCells() const {
        int count = 0;
        for (int row = 1; row <= 24; ++row)
            for (int column = 1; column <= 80; ++column) count += host.CharAt(column, row) == 'x';
        return count;
    }
    int64_t now = 0;
    // The clock reads now afresh at each call, so an action that moves now moves the preview's
    // time as well.
    PreviewClock Clock() {
        return [this] { return now; };
    }
};

// Ten bits a character: 300 bits a second are 30 characters, 14,400 are 1,440.
TEST_F(ModemPreview, DrawsWhatIsDueAfterEachTickOfTheClock) {
    // The number due comes from the whole time passed, rounded down: at 14,400 it is 14.4, 28.8,
    // 43.2 and 57.6, drawn as 14, 28, 43 and 57. Adding 14 at each tick would give 42 and 56 in
    // the end.
    const struct {
        int bitsPerSecond;
        int tickMs;
        std::vector<int> drawn;  // before the first tick, then after each
    } cases[] = {
        {300, 100, {0, 3, 6, 9, 12}},
        {14400, 10, {0, 14, 28, 43, 57}},
        {2400, 1000, {0, 240, 480, 720, 960}},
    };
    for (const auto& c : cases) {
        Restart({});
        now = 0;
        std::vector<int> drawn;
        for (size_t tick = 0; tick < c.drawn.size(); ++tick)
            host.AddAction([&] {
                // Counted before the clock moves, so the first entry is the screen at time 0.
                drawn.push_back(DrawnCells());
                now += c.tickMs;
            });
        host.AddKey('q');
        PlayPreview(std::string(1000, 'x'), c.bitsPerSecond, Clock());
        EXPECT_EQ(drawn, c.drawn) << c.bitsPerSecond;
        EXPECT_EQ(host.ScriptLeft(), 0u) << "the key stops it";
    }
}

TEST_F(ModemPreview, TheStatusLineNamesTheSpeedTheWholeTimeAndHowFarItHasGot) {
    // At ten bits a byte, 8,352 bytes take 34.8 s at 240 a second, 1.45 s at 5,760 and 278.4 s at
    // 30, shown as 4 min 38 s.
    const struct {
        int bitsPerSecond;
        std::string start;
        std::string afterASecond;
    } cases[] = {
        {2400, " 2,400 bits a second, 34.8 s: 0 of 8,352 bytes; any key stops", ": 240 of 8,352 bytes"},
        {57600, " 57,600 bits a second, 1.5 s: 0 of 8,352 bytes; any key stops", ": 5,760 of 8,352 bytes"},
        {300, " 300 bits a second, 4 min 38 s: 0 of 8,352 bytes; any key stops", ": 30 of 8,352 bytes"},
    };
    for (const auto& c : cases) {
        Restart({});
        now = 0;
        std::string shown, later;
        host.AddAction([&] {
            shown = host.RowText(25);
            now = 1000;
        });
        host.AddAction([&] { later = host.RowText(25); });
        host.AddKey('q');
        PlayPreview(std::string(8352, 'x'), c.bitsPerSecond, Clock());
        // Padded to 80 columns: the line has to cover its whole row.
        EXPECT_EQ(shown, c.start + std::string(80 - c.start.size(), ' ')) << c.bitsPerSecond;
        EXPECT_NE(later.find(c.afterASecond), std::string::npos) << later;
    }
}

TEST_F(ModemPreview, UnlimitedDrawsItAllAtOnceAndWaitsForAKey) {
    host.AddKey('q');
    // A speed of 0 means no limit. The clock stands still, so a preview that waited for time to
    // pass would draw nothing.
    PlayPreview(std::string(1000, 'x'), 0, [] { return int64_t{0}; });
    EXPECT_EQ(DrawnCells(), 1000);
    EXPECT_EQ(host.RowText(25).substr(0, 40), " The end: any key returns to the drawer ");
}

}  // namespace
