// Undo, redo and the block keys as key scripts on the headless host: a
// section is loaded, the script runs, the screen is read; then undo goes
// all the way back to the loaded section and redo forth again.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/KeyCodes.h"
#include "files/LordDirectory.h"
#include "console/Startup.h"
#include "console/VideoControl.h"
#include "console/host/headless/HeadlessHost.h"
#include "drawer/MenuDrawer.h"
#include "tests/support/TestDirectory.h"

namespace {

const std::string kTxtFile =
    "@#MAIN\r\n"
    "`4Hello `2World\r\n"
    "`9Line two\r\n"
    "`%Third line here\r\n"
    "@#\r\n";

// A screen's canvas rows, characters and attributes.
using Picture = std::vector<std::string>;

// One key per word: "a-m" Alt-M, "c-z" Ctrl-Z, "c-up" Ctrl-Up, "s-rt" Shift
// with Right, "rt lt up dn" arrows, "ins del bs home end", "f1" to "f10",
// "'x" the character x, "esc".
void AddScript(HeadlessHost& host, const std::string& script) {
    static const struct {
        const char* word;
        Key key;
        uint8_t scan;
    } kNamed[] = {
        {"rt", Key::Right, kScanRight}, {"lt", Key::Left, kScanLeft},   {"up", Key::Up, kScanUp},
        {"dn", Key::Down, kScanDown},   {"home", Key::Home, kScanHome}, {"end", Key::End, kScanEnd},
        {"ins", Key::Ins, kScanIns},    {"del", Key::Del, kScanDel},
    };
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        if (word[0] == '\'') {
            host.AddKey(static_cast<uint8_t>(word[1]));
        } else if (word == "bs") {
            host.AddKey(kKeyBackspace);
        } else if (word == "esc") {
            host.AddKey(kKeyEsc);
        } else if (word.starts_with("a-")) {
            host.AddEvent(KeyEvent{Key::Char, kAlt, static_cast<uint32_t>(word[2])});
        } else if (word == "c-z" || word == "c-y") {
            host.AddKey(static_cast<uint8_t>(word[2] - 'a' + 1));
        } else if (word == "c-up") {
            host.AddExtended(kScanCtrlUp);
        } else if (word[0] == 'f') {
            host.AddExtended(static_cast<uint8_t>(kScanF1 + std::stoi(word.substr(1)) - 1));
        } else {
            const bool shift = word.starts_with("s-");
            const std::string name = shift ? word.substr(2) : word;
            bool known = false;
            for (const auto& named : kNamed) {
                if (name != named.word) continue;
                host.AddEvent(KeyEvent{named.key, static_cast<uint8_t>(shift ? kShift : 0), 0});
                known = true;
            }
            if (!known) throw std::invalid_argument("no such key in a script: " + word);
        }
    }
}

class ArtEditingScreen : public testing::Test {
protected:
    void Start() {
        host_ = std::make_unique<HeadlessHost>(HeadlessOptions{25, true, 0});
        StartProgramConsole(*host_);
        SetLordDirectory(dir_.Path() + "/");
        dir_.Write("LORDTXT.DAT", std::vector<uint8_t>(kTxtFile.begin(), kTxtFile.end()));
        host_->AddExtended(kScanAltL);
        host_->AddKey(kKeyEnter);
    }
    // Takes the picture the screen shows when the script gets here.
    void Snap(Picture& into) {
        host_->AddAction([this, &into] { into = Shown(); });
    }
    Picture Shown() const {
        Picture rows;
        for (int y = 1; y <= 24; ++y) {
            std::string row;
            for (int x = 1; x <= 80; ++x) {
                row += static_cast<char>(host_->CharAt(x, y));
                row += static_cast<char>(host_->AttrAt(x, y));
            }
            rows.push_back(row);
        }
        return rows;
    }
    void Run() {
        MenuDrawer drawer;
        drawer.Init(DrawerFonts{&font_, &font_});
        EXPECT_THROW(drawer.Run(), ScriptExhausted);
    }
    std::string Text(int x, int y, size_t length) const {
        return host_->RowText(y).substr(static_cast<size_t>(x - 1), length);
    }

    TestDirectory dir_;
    std::unique_ptr<HeadlessHost> host_;
    FontGlyphs font_{};
};

std::string Repeated(const std::string& word, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += word + " ";
    return script;
}

struct ScriptCase {
    const char* name;
    const char* script;
    // Rows 1 to 5, columns 1 to 20, as they show afterwards.
    std::vector<std::string> rows;
    // One cell's attribute afterwards, when it matters.
    struct {
        int column = 0, row = 0;
        uint8_t attribute = 0;
    } cell{};
};

const ScriptCase kCases[] = {
    {"typing over", "'A 'B", {"ABllo World", "Line two", "Third line here", "", ""}},
    {"typing in insert mode", "ins 'X", {"XHello World", "Line two", "Third line here", "", ""}},
    {"delete and backspace", "del rt rt bs", {"elo World", "Line two", "Third line here", "", ""}},
    {"clear", "a-c", {"", "", "", "", ""}},
    {"insert and remove lines", "a-i dn dn a-r", {"", "Hello World", "Third line here", "", ""}},
    {"a set's character",
     "f6",
     {"\xB3"
      "ello World",
      "Line two", "Third line here", "", ""}},
    {"copy and paste",
     "a-m rt rt rt rt dn a-m a-k dn dn dn home a-p a-m",
     {"Hello World", "Line two", "Third line here", "", "Hello"},
     {1, 5, 0x04}},
    {"paste cut at the right edge",
     "a-m rt a-m a-k a-m end lt a-p",
     {"Hello World", "Line two", "Third line here", "", ""},
     {79, 1, 0x04}},
    {"cut and paste",
     "a-m rt rt rt rt a-m a-t a-m dn dn dn home a-p",
     {"      World", "Line two", "Third line here", "Hello", ""}},
    {"paste with blanks showing through",
     "rt rt rt rt rt a-m rt rt rt a-m a-k a-m dn dn home a-q",
     {"Hello World", "Line two", "TWord line here", "", ""}},
    {"paste without",
     "rt rt rt rt rt a-m rt rt rt a-m a-k a-m dn dn home a-p",
     {"Hello World", "Line two", " Word line here", "", ""},
     {1, 3, 0x04}},
    {"fill with a typed character",
     "a-m rt dn a-m a-f '# a-m",
     {"##llo World", "##ne two", "Third line here", "", ""},
     {2, 2, 0x07}},
    {"fill with a set's character",
     "a-m rt a-m a-f f6 a-m",
     {"\xB3\xB3llo World", "Line two", "Third line here", "", ""}},
    {"fill called off by Esc", "a-m rt a-m a-f esc a-m", {"Hello World", "Line two", "Third line here", "", ""}},
    {"recolour",
     "c-up a-m dn dn end a-m a-y a-m",
     {"Hello World", "Line two", "Third line here", "", ""},
     {3, 3, 0x08}},
    {"erase", "dn a-m rt rt rt rt dn a-m a-e a-m", {"Hello World", "     two", "      line here", "", ""}},
    {"move",
     "a-m rt rt rt rt a-m dn dn dn home rt a-z a-m",
     {"      World", "Line two", "Third line here", " Hello", ""},
     {2, 4, 0x04}},
    {"insert and delete a column", "a-j a-j rt rt rt a-d", {"  Hllo World", "  Lne two", "  Tird line here", "", ""}},
    {"shift with the arrows marks", "s-rt s-rt s-dn a-e a-m", {"   lo World", "   e two", "Third line here", "", ""}},
    {"undo and redo", "'A 'B c-z c-z c-y c-y", {"ABllo World", "Line two", "Third line here", "", ""}},
    {"a new change forgets what was undone", "'A c-z 'B c-y", {"Bello World", "Line two", "Third line here", "", ""}},
};

TEST_F(ArtEditingScreen, ScriptsChangeTheCanvasAndUndoGoesBackToTheLoadedSection) {
    for (const ScriptCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Start();
        Picture loaded, after, undone, redone;
        Snap(loaded);
        AddScript(*host_, c.script);
        Snap(after);
        AddScript(*host_, Repeated("c-z", 40));
        Snap(undone);
        AddScript(*host_, Repeated("c-y", 40));
        Snap(redone);
        Run();
        for (int row = 1; row <= 5; ++row) {
            std::string expected = c.rows[static_cast<size_t>(row - 1)];
            expected.resize(20, ' ');
            std::string shown;
            for (int x = 0; x < 20; ++x) shown += after[static_cast<size_t>(row - 1)][static_cast<size_t>(x * 2)];
            EXPECT_EQ(shown, expected) << "row " << row;
        }
        if (c.cell.row != 0) {
            const std::string& row = after[static_cast<size_t>(c.cell.row - 1)];
            EXPECT_EQ(static_cast<uint8_t>(row[static_cast<size_t>(c.cell.column * 2 - 1)]), c.cell.attribute);
        }
        EXPECT_EQ(undone, loaded) << "undo goes back to the loaded section";
        EXPECT_EQ(redone, after) << "redo goes forth to where the script ended";
    }
}

TEST_F(ArtEditingScreen, MarkedCellsShowInvertedAndTheLoadIsNotUndone) {
    Start();
    AddScript(*host_, "a-m rt dn");  // marking, from column 1 line 1 to column 2 line 2
    Picture marking;
    Snap(marking);
    AddScript(*host_, "'Z c-z c-z c-z");
    Run();
    EXPECT_EQ(static_cast<uint8_t>(marking[0][1]), 0x40) << "red on black shows black on red";
    EXPECT_EQ(static_cast<uint8_t>(marking[1][3]), 0x10) << "light blue on black shows black on blue";
    EXPECT_EQ(static_cast<uint8_t>(marking[0][5]), 0x04) << "outside the mark";
    EXPECT_EQ(Text(1, 1, 11), "Hello World") << "undo stops at the load";
}

TEST_F(ArtEditingScreen, ThePickerShowsEveryColourAndTakesTheChosenOne) {
    Start();
    AddScript(*host_, "a-o");
    Picture picker;
    Snap(picker);
    // Colour 4 on 1: four to the right, one down. Then blinking.
    AddScript(*host_, "rt rt rt rt dn 'b");
    Picture blinking;
    Snap(blinking);
    host_->AddKey(kKeyEnter);
    uint8_t taken = 0;
    host_->AddAction([&] { taken = host_->AttrAt(13, 25); });
    // Esc keeps the colour; U goes to the colour under the cursor, red on black.
    AddScript(*host_, "a-o lt esc a-o 'u");
    Picture under;
    Snap(under);
    host_->AddKey(kKeyEnter);
    Run();
    // Samples are three cells wide from column 16, a row per background from row 6.
    const auto attributeAt = [](const Picture& p, int x, int y) {
        return static_cast<uint8_t>(p[static_cast<size_t>(y - 1)][static_cast<size_t>(x * 2 - 1)]);
    };
    const auto charAt = [](const Picture& p, int x, int y) {
        return static_cast<uint8_t>(p[static_cast<size_t>(y - 1)][static_cast<size_t>(x * 2 - 2)]);
    };
    EXPECT_EQ(charAt(picker, 17, 6), 'X');
    EXPECT_EQ(attributeAt(picker, 17, 6), 0x00);
    EXPECT_EQ(attributeAt(picker, 17 + 3 * 15, 6 + 7), 0x7F);
    EXPECT_EQ(charAt(picker, 16 + 3 * 7, 6), 0x10) << "the drawing colour, 7 on 0, is pointed at";
    EXPECT_EQ(attributeAt(picker, 17 + 3 * 4, 7), 0x14);
    EXPECT_EQ(attributeAt(blinking, 17 + 3 * 4, 7), 0x94);
    EXPECT_EQ(charAt(blinking, 16 + 3 * 11, 7), 0x10) << "7 + 4 to the right is 11";
    EXPECT_EQ(taken, 0x9B) << "Enter took light cyan on blue, blinking";
    EXPECT_EQ(charAt(under, 16 + 3 * 4, 6), 0x10);
    EXPECT_EQ(host_->AttrAt(13, 25), 0x04);
}

}  // namespace
