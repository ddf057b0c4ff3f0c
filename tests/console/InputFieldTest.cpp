/*
 * Runs a one-line text editor on a headless console with scripted keys, then checks the string it
 * leaves, the cells it drew and the cursor. The script has to be queued before the call, since the
 * editor reads it while running and returns at Enter or Esc. The field is drawn from the current
 * cursor position, so the cursor is placed first wherever cells or columns are compared.
 */
#include <initializer_list>
#include <string>

#include "console/KeyCodes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "tests/support/HeadlessConsole.h"

namespace {

// Script steps: a character code, or an extended code offset by 256.
constexpr int Ext(int scan) { return 256 + scan; }
constexpr int kEnter = 13, kEsc = 27, kBack = 8;
constexpr int kIns = Ext(kScanIns), kDel = Ext(kScanDel), kHome = Ext(kScanHome), kEnd = Ext(kScanEnd);
constexpr int kLeft = Ext(kScanLeft), kRight = Ext(kScanRight), kF1 = Ext(kScanF1);

class InputField : public HeadlessConsole {
protected:
    void Script(std::initializer_list<int> steps) {
        for (int step : steps) {
            // Characters stop at 255, so 256 and up can only be an extended code; taking 256 off
            // gives the scan code back, and a CP437 byte such as 0x80 still goes in as a plain
            // key.
            if (step >= 256) {
                host.AddExtended(static_cast<uint8_t>(step - 256));
            } else {
                host.AddKey(static_cast<uint8_t>(step));
            }
        }
    }
    // The text is a copy, so the return value is what the editor left in it, after Enter and Esc
    // alike. Colours 15 on 1 give attribute 1 * 16 + 15 = 0x1F for the text, and 9 on 1 gives 0x19
    // for the fill.
    std::string Edit(std::string text, int maxLen, std::initializer_list<int> steps, char mask = ' ') {
        Script(steps);
        Screen::InputField(text, mask, '\xB1', maxLen, 15, 1, 9);
        return text;
    }
};

// The first typed character replaces the whole start text unless an earlier key ended that rule.
// Left at index 0 ends it, giving "xabc", while Backspace at index 0 does not, giving "x". A text
// already at maxLen refuses typing even in overwrite mode: with room for 3, "abc" stays but "ab"
// becomes "xb".
TEST_F(InputField, KeyRules) {
    const struct {
        const char* name;
        const char* start;
        int maxLen;
        std::initializer_list<int> keys;
        const char* result;
    } cases[] = {
        {"typing first replaces", "1000", 10, {'5', kEnter}, "5"},
        {"End keeps the value", "1000", 10, {kEnd, '5', kEnter}, "10005"},
        {"Right stops at the end", "abc", 10, {kEnd, kRight, 'x', kEnter}, "abcx"},
        {"Left stops at 0", "abc", 10, {kLeft, 'x', kEnter}, "xabc"},
        {"Backspace at 0 edits nothing", "abc", 10, {kBack, 'x', kEnter}, "x"},
        {"Backspace deletes left", "abc", 10, {kEnd, kBack, kEnter}, "ab"},
        {"Del at the end", "abc", 10, {kEnd, kDel, kEnter}, "abc"},
        {"Del at the index", "abc", 10, {kHome, kDel, kEnter}, "bc"},
        {"insert in the middle", "abc", 10, {kEnd, kLeft, 'x', kEnter}, "abxc"},
        {"overwrite replaces", "ab", 3, {kIns, kHome, 'x', kEnter}, "xb"},
        {"overwrite of a full field", "abc", 3, {kIns, kHome, 'x', kEnter}, "abc"},
        {"overwrite appends at the end", "ab", 5, {kIns, kEnd, 'c', kEnter}, "abc"},
        {"Ins toggles back", "ab", 5, {kIns, kIns, kHome, 'x', kEnter}, "xab"},
        {"full field ignores typing", "", 3, {'a', 'b', 'c', 'd', kEnter}, "abc"},
        {"F1 ends the replace rule", "abc", 10, {kF1, 'x', kEnter}, "xabc"},
        {"control characters are typed", "ab", 5, {1, kEnter}, "\x01"},
        {"Esc gives the old text back", "abc", 10, {'z', kHome, kDel, kEsc}, "abc"},
        {"a longer start text stays", "abcdef", 3, {kEnd, kEnter}, "abcdef"},
    };
    for (const auto& c : cases) {
        MoveCursor(1, 1);
        EXPECT_EQ(Edit(c.start, c.maxLen, c.keys), c.result) << c.name;
        // A leftover key would mean the field closed early, and the next case would read it as its
        // own first key.
        EXPECT_EQ(host.ScriptLeft(), 0u) << c.name;
    }
}

TEST_F(InputField, DrawsTextThenFillAndLeavesTheFillColour) {
    MoveCursor(10, 5);
    EXPECT_EQ(Edit("ab", 6, {kEnd, kEnter}), "ab");
    // Offset 9 is column 10: two characters, four fill cells to make up the 6, then a blank the
    // field must not touch.
    EXPECT_EQ(host.RowText(5).substr(9, 7), "ab\xB1\xB1\xB1\xB1 ");
    EXPECT_EQ(host.AttrAt(10, 5), 0x1F);
    EXPECT_EQ(host.AttrAt(12, 5), 0x19);
    EXPECT_EQ(CurrentAttr, 0x19);
    EXPECT_TRUE(Console::Vga().CursorHidden());
    // The user last saw the cursor behind the text, as a thin line.
    EXPECT_EQ(host.LastFrame().cursorX, 12);
    EXPECT_EQ(host.LastFrame().cursorY, 5);
    EXPECT_EQ(host.LastFrame().cursorTop, 7);
}

TEST_F(InputField, MaskHidesTheTextAndOverwriteShowsATallCursor) {
    MoveCursor(1, 3);
    EXPECT_EQ(Edit("secret", 8, {kIns, kEnter}, '*'), "secret");
    EXPECT_EQ(host.RowText(3).substr(0, 9), "******\xB1\xB1 ");
    EXPECT_EQ(host.LastFrame().cursorTop, 1);
    EXPECT_EQ(host.LastFrame().cursorBottom, 7);
    EXPECT_EQ(host.LastFrame().cursorX, 1);
}

TEST_F(InputField, EnterAcceptsAndEscDoesNot) {
    std::string text = "abc";
    Script({'x', kEnter});
    EXPECT_TRUE(Screen::InputField(text, ' ', '\xB1', 5, 15, 1, 9));
    // Esc restores the text as this second call found it, "x", not the "abc" from before the
    // first.
    Script({'y', kEsc});
    EXPECT_FALSE(Screen::InputField(text, ' ', '\xB1', 5, 15, 1, 9));
    EXPECT_EQ(text, "x");
}

TEST_F(InputField, AScrolledFieldAtTheEndOfAFullTextLeavesNoOldCell) {
    // 50 characters in 22 cells: at the end the window shows the last 21
    // and the cursor's cell behind them.
    const std::string full = std::string(49, 'a') + "Z";
    std::string text = full;
    MoveCursor(18, 3);
    Script({kEnd, kEnter});
    Screen::InputField(text, ' ', '\xB1', 50, 15, 1, 7, 22);
    // The window covers indexes 29 to 49 and then the cursor's place at 50, which must be drawn as
    // fill; comparing all 22 cells makes a stale 'a' there show.
    EXPECT_EQ(host.RowText(3).substr(17, 22), std::string(20, 'a') + "Z\xB1");
    EXPECT_EQ(text, full);
}

// A refused key must leave the replace rule standing: '+' then '5' gives "5", where ending the
// rule would insert at index 0 and give "51000".
TEST_F(InputField, ANumberFieldTakesDigitsAndMinusOnly) {
    const struct {
        const char* name;
        std::initializer_list<int> keys;
        const char* result;
    } cases[] = {
        {"digits", {'7', '0', kEnter}, "70"},
        {"minus", {'-', '5', kEnter}, "-5"},
        {"Ctrl-U", {21, '7', '7', '7', kEnter}, "777"},
        {"Ctrl-A", {1, kEnter}, "1000"},
        {"a blank", {' ', kEnter}, "1000"},
        {"plus", {'+', '5', kEnter}, "5"},
        {"hexadecimal", {'$', 'f', kEnter}, "1000"},
        {"a letter", {'x', kEnter}, "1000"},
        {"Del's character", {127, kEnter}, "1000"},
        {"a CP437 letter", {0x80, kEnter}, "1000"},
        {"Tab", {9, kEnter}, "1000"},
        {"Backspace still edits", {kEnd, kBack, kEnter}, "100"},
    };
    for (const auto& c : cases) {
        MoveCursor(1, 1);
        Script(c.keys);
        std::string text = "1000";
        Screen::InputField(text, ' ', '\xB1', 10, 15, 1, 9, {.numberOnly = true});
        EXPECT_EQ(text, c.result) << c.name;
        EXPECT_EQ(host.ScriptLeft(), 0u) << c.name;
    }
}

TEST_F(InputField, GoingOnStartsBehindTheTextAndAddsToIt) {
    const struct {
        const char* name;
        std::initializer_list<int> keys;
        const char* result;
    } cases[] = {
        {"typing adds", {'x', kEnter}, "C:\\LORDx"},
        {"Backspace deletes the last", {kBack, kBack, kEnter}, "C:\\LO"},
        {"Esc gives the text back", {kBack, kEsc}, "C:\\LORD"},
    };
    for (const auto& c : cases) {
        MoveCursor(5, 2);
        Script(c.keys);
        std::string text = "C:\\LORD";
        Screen::InputField(text, ' ', '\xB1', 10, 15, 1, 9, {.goOn = true});
        EXPECT_EQ(text, c.result) << c.name;
    }
    MoveCursor(5, 2);
    Script({kEnter});
    std::string text = "C:\\LORD";
    Screen::InputField(text, ' ', '\xB1', 10, 15, 1, 9, {.goOn = true});
    EXPECT_EQ(host.LastFrame().cursorX, 12) << "the cursor behind the seven characters";
}

// Esc restores the string but not the cells, so a caller that wants the old value shown has to
// draw it.
TEST_F(InputField, NoRedrawAfterEsc) {
    MoveCursor(1, 2);
    EXPECT_EQ(Edit("old", 5, {'n', kEsc}), "old");
    EXPECT_EQ(host.RowText(2).substr(0, 5), "n\xB1\xB1\xB1\xB1");
}

}  // namespace
