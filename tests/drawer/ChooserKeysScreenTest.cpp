// The chooser with a long list: the keys that move through it, letters
// that jump, and the slots that tell LORDEXT.DAT entries, later sections of
// a name and blank names apart.
#include <string>

#include "console/KeyCodes.h"
#include "tests/drawer/DrawerScreenTest.h"

namespace {

class ChooserKeys : public DrawerScreenTest {
protected:
    // 42 sections MENU1 to MENU42 in LORDTXT.DAT, then LORDEXT.DAT's.
    void Open(std::initializer_list<PcKey> keys, const std::string& ext = "") {
        std::string file;
        for (int i = 1; i <= 42; ++i) file += "@#MENU" + std::to_string(i) + "\r\nbody\r\n";
        Start();
        WriteTxt(file + "@#\r\n");
        if (!ext.empty()) dir_.Write("LORDEXT.DAT", Bytes(ext));
        Keys({Ext(kScanAltL)});
        Keys(keys);
        RunUntilScriptEnds();
    }
    // The highlighted slot's text, found by its colour.
    std::string Highlighted() const {
        std::string found;
        for (int y = 2; y < 25; ++y)
            for (int x : {3, 22, 41, 60})
                if (host_->AttrAt(x, y) == 0x7F) found += Text(x, y, 18);
        return found.substr(0, found.find(' '));
    }
};

TEST_F(ChooserKeys, MoveByRowsPagesAndToEitherEnd) {
    const struct {
        std::initializer_list<PcKey> keys;
        const char* entry;
    } cases[] = {
        {{}, "MENU1"},
        {{Ext(kScanDown)}, "MENU5"},
        {{Ext(kScanDown), Ext(kScanRight), Ext(kScanUp)}, "MENU2"},
        {{Ext(kScanUp)}, "MENU1"},  // the first row goes no higher
        {{Ext(kScanEnd)}, "MENU42"},
        {{Ext(kScanEnd), Ext(kScanHome)}, "MENU1"},
        {{Ext(kScanRight), Ext(kScanPgDn)}, "MENU42"},  // 11 rows: a page of 23 goes to the last row
        {{Ext(kScanPgDn)}, "MENU41"},                   // in the same column
        {{Ext(kScanRight), Ext(kScanRight), Ext(kScanRight), Ext(kScanPgDn)}, "MENU40"},  // the fourth ends higher
        {{Ext(kScanEnd), Ext(kScanPgUp)}, "MENU2"},  // and back to the top row, same column
        {{Ext(kScanRight), Ext(kScanRight), Ext(kScanRight), Ext(kScanDown), Ext(kScanDown), Ext(kScanDown),
          Ext(kScanDown), Ext(kScanDown), Ext(kScanDown), Ext(kScanDown), Ext(kScanDown), Ext(kScanDown),
          Ext(kScanDown)},
         "MENU42"},  // the last row ends before the fourth column: its last entry
        {{Ext(kScanEnd), Ext(kScanUp), Ext(kScanDown), Ext(kScanDown)}, "MENU42"},
    };
    for (const auto& c : cases) {
        Open(c.keys);
        EXPECT_EQ(Highlighted(), c.entry) << c.entry;
    }
}

TEST_F(ChooserKeys, ALetterJumpsToTheNextNameStartingWithIt) {
    const std::string ext = "@#NEWS\r\n@#menu99\r\n@#STABLES\r\n";
    Open({Ch('s')}, ext);
    EXPECT_EQ(Highlighted(), "STABLES");
    Open({Ch('n'), Ch('N')}, ext);
    EXPECT_EQ(Highlighted(), "NEWS") << "the only one: it stays";
    Open({Ch('m')}, ext);
    EXPECT_EQ(Highlighted(), "MENU2");
    Open({Ext(kScanEnd), Ch('M')}, ext);
    EXPECT_EQ(Highlighted(), "MENU1") << "past the last, round to the first";
    Open({Ch('z')}, ext);
    EXPECT_EQ(Highlighted(), "MENU1") << "no name: nothing moves";
}

TEST_F(ChooserKeys, SlotsTellTheFilesSameNamesAndBlankNamesApart) {
    Start();
    WriteTxt("@#MAIN\r\n@#    \r\n@#Main\r\n@#A_VERY_LONG_SECTION_NAME\r\n@#A_VERY_LONG_SECTION_NAME\r\n");
    dir_.Write("LORDEXT.DAT", Bytes("@#MAIN\r\n"));
    Keys({Ext(kScanAltL), Ext(kScanLeft)});
    RunUntilScriptEnds();
    EXPECT_EQ(Text(3, 2, 18), "MAIN              ");
    EXPECT_EQ(Text(22, 2, 18), "\"    \"            ") << "a name of blanks is shown in quotes";
    EXPECT_EQ(Text(41, 2, 18), "Main (2)          ") << "the same name in another case";
    EXPECT_EQ(Text(60, 2, 18), "A_VERY_LONG_SECTIO");
    EXPECT_EQ(Text(3, 3, 18), "A_VERY_LONG_SE (2)") << "the number is never cut off";
    EXPECT_EQ(Text(22, 3, 18), "MAIN              ");
    EXPECT_EQ(host_->AttrAt(60, 2), 0x5F) << "LORDTXT.DAT's names in white";
    EXPECT_EQ(host_->AttrAt(22, 3), 0x7F) << "the highlight";
    EXPECT_EQ(host_->AttrAt(26, 3), 0x5E) << "LORDEXT.DAT's names in yellow";
    // The frame's bottom row names the highlighted entry in full, and its file.
    EXPECT_EQ(Text(3, 25, 21), " MAIN in LORDEXT.DAT ");
    EXPECT_EQ(host_->AttrAt(4, 25), 0x5E);
    EXPECT_EQ(host_->CharAt(2, 25), 0xCD);
    EXPECT_EQ(host_->CharAt(24, 25), 0xCD);

    Start();
    Keys({Ext(kScanAltL), Ext(kScanRight), Ext(kScanRight), Ext(kScanRight), Ext(kScanRight)});
    RunUntilScriptEnds();
    EXPECT_EQ(Text(3, 25, 45), " A_VERY_LONG_SECTION_NAME (2) in LORDTXT.DAT ");
}

}  // namespace
