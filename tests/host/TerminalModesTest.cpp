// Each private mode screen mode changes is saved first and given back at the
// end, so the terminal's earlier setting returns where the terminal keeps one.
#include "console/host/vt/TerminalModes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

namespace {

struct ModeList {
    std::set<int> modes;  // every mode number of every CSI ? Pm <final>
    size_t first = std::string::npos;
    size_t last = 0;  // where the first and the last of them start
};

ModeList Modes(const std::string& bytes, char final, int except = 0) {
    ModeList found;
    std::regex csi(std::string("\\x1b\\[\\?([0-9;]+)") + final);
    for (std::sregex_iterator it(bytes.begin(), bytes.end(), csi), end; it != end; ++it) {
        std::string list = (*it)[1];
        if (std::stoi(list) == except) continue;
        found.first = std::min(found.first, static_cast<size_t>(it->position()));
        found.last = static_cast<size_t>(it->position());
        for (size_t at = 0; at < list.size();) {
            size_t semi = list.find(';', at);
            found.modes.insert(std::stoi(list.substr(at, semi - at)));
            at = semi == std::string::npos ? list.size() : semi + 1;
        }
    }
    return found;
}

TEST(TerminalModesTest, ModesSetAreSavedBeforeAndRestoredAfterTheirSwitchOff) {
    constexpr int kAltScreen = 1049;  // has its own way back
    constexpr int kCursor = 25;       // hidden and shown by the frames
    for (ModeSet modes : {ModeSet{}, ModeSet{.mouse = true}, ModeSet{.mouse = true, .kittyKeyboard = true},
                          ModeSet{.modifyOtherKeys = true}, ModeSet{.mouse = true, .metaSendsEscape = true}}) {
        SCOPED_TRACE(testing::Message() << "mouse " << modes.mouse << " kitty " << modes.kittyKeyboard);
        std::string on = ModesOn(modes), off = ModesOff(modes);
        ModeList set = Modes(on, 'h'), saved = Modes(on, 's');
        ModeList switchedOff = Modes(off, 'l', kAltScreen), restored = Modes(off, 'r');
        std::set<int> changed = set.modes;
        changed.erase(kAltScreen);
        changed.insert(kCursor);
        EXPECT_EQ(saved.modes, changed);
        EXPECT_EQ(restored.modes, changed);
        EXPECT_LT(saved.last, set.first) << "saved before any is set";
        EXPECT_GT(restored.first, switchedOff.last) << "restored after every switch-off";
    }
    // The Linux console keeps no such values and would not know the sequences.
    ModeSet linux{.mouse = false, .linuxConsole = true};
    EXPECT_TRUE(Modes(ModesOn(linux), 's').modes.empty());
    EXPECT_TRUE(Modes(ModesOff(linux), 'r').modes.empty());
}

// GNU screen with altscreen off and the Linux console give no alternate
// screen back: the last frame must not stay behind for the shell.
TEST(TerminalModesTest, TheWayOutClearsTheScreenBeforeLeavingTheAlternateScreen) {
    for (ModeSet modes : {ModeSet{}, ModeSet{.mouse = true, .kittyKeyboard = true}, ModeSet{.linuxConsole = true}}) {
        SCOPED_TRACE(modes.linuxConsole);
        const std::string off = ModesOff(modes);
        const size_t clear = off.find("\x1b[H\x1b[2J");
        ASSERT_NE(clear, std::string::npos);
        EXPECT_LT(off.find("\x1b[0m"), clear) << "cleared in the default colours";
        EXPECT_EQ(off.substr(clear), "\x1b[H\x1b[2J\x1b[?1049l");
    }
}

}  // namespace
