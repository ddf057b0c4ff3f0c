// Import, export and preview on the headless host, the editor's folder
// and LORD's being one temporary directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawer/ArtExport.h"
#include "drawer/ArtImport.h"
#include "tests/drawer/ArtEditorHost.h"

namespace {

const std::string kTxtFile =
    "@#MAIN\r\n"
    "`4Hello `2World\r\n"
    "`9Line two\r\n"
    "@#\r\n";

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A 100-column piece with a SAUCE record: its first line runs to column 100.
std::string WidePiece() {
    std::string record = "SAUCE00" + std::string(83, ' ') + std::string(4, '\0') + "\x01\x01";
    record += std::string("\x64\x00\x01\x00", 4) + std::string(4, '\0') + std::string(2, '\0');
    record += std::string(22, '\0');
    return "\x1B[0;1;33;44m" + std::string(80, 'Y') + std::string(20, 'Z') + "\x1B[0mnext\r\n\x1A" + record;
}

TEST(ArtTransferScreen, ImportsAFileAtLine1OrAtTheCursorAndSaysWhatWasCut) {
    ArtEditorHost drawer(kTxtFile);
    drawer.Directory().Write("WIDE.ANS", Bytes(WidePiece()));
    drawer.Directory().Write("notes.txt", Bytes("not art"));
    Picture chooser, told, imported, atCursor, undone;
    drawer.Keys("a-g");
    drawer.Snap(chooser);
    drawer.Keys("enter 'l");
    drawer.Snap(told);
    drawer.Keys("enter");
    drawer.Snap(imported);
    // Again, at column 3 of line 4.
    drawer.Keys("dn dn dn rt rt a-g enter 'c enter");
    drawer.Snap(atCursor);
    drawer.Keys("c-z c-z");
    drawer.Snap(undone);
    drawer.Run();
    EXPECT_EQ(TextIn(chooser, 3, 4, 25), "Editor's folder  WIDE.ANS");
    EXPECT_EQ(TextIn(chooser, 3, 5, 10), std::string(10, ' ')) << "only .ANS and .ASC files";
    EXPECT_EQ(TextIn(told, 3, 24, 55), "It is 100 columns wide: columns 81 on are cut off. Pres");
    EXPECT_EQ(TextIn(imported, 79, 1, 2), "YY");
    EXPECT_EQ(AttributeIn(imported, 80, 1), 0x1E);
    EXPECT_EQ(TextIn(imported, 1, 2, 5), "next ") << "columns 81 to 100 dropped, the wrap at 100 kept";
    EXPECT_EQ(TextIn(atCursor, 1, 4, 4), "  YY");
    EXPECT_EQ(TextIn(atCursor, 1, 5, 7), "  next ");
    EXPECT_EQ(TextIn(undone, 1, 1, 11), "Hello World");
    EXPECT_EQ(AttributeIn(undone, 1, 1), 0x04);
}

TEST(ArtTransferScreen, ExportsAsAnsiAskingTheNamesOnceAndNeverWritesOverWithoutAsking) {
    ArtEditorHost drawer(kTxtFile);
    // ANSI, lines up to the last one used (2), the suggested name, then the three names.
    drawer.Keys("a-w 'a enter enter 'T enter 'M 'e enter enter enter");
    // Again: the file exists; No keeps it, Yes writes over it; no names asked.
    drawer.Keys("a-w 'a enter enter 'n");
    drawer.Keys("'X a-w 'a enter enter");
    Picture asked;
    drawer.Snap(asked);
    drawer.Keys("'y enter");
    drawer.Run();
    EXPECT_EQ(drawer.File("VEXSAUCE.TXT"), "T\r\nMe\r\n\r\n");
    EXPECT_EQ(TextIn(asked, 3, 24, 34), "MAIN.ANS exists. Write over it? (Y");
    const std::string file = drawer.File("MAIN.ANS");
    const std::string body = "X\x1B[0;31;40mello \x1B[0;32;40mWorld\r\n\x1B[0;1;34;40mLine two\r\n";
    ASSERT_GE(file.size(), body.size() + 129);
    EXPECT_EQ(file.substr(0, body.size() + 1), body + "\x1A");
    EXPECT_EQ(file.substr(body.size() + 1, 8), "SAUCE00T");
    EXPECT_EQ(file.substr(body.size() + 1 + 42, 2), "Me");
}

// A typed back-quote is read as a colour code when the art comes back in:
// said before anything is written, and B writes nothing.
TEST(ArtTransferScreen, AnExportSaysWhatWouldNotComeBackAsDrawn) {
    ArtEditorHost drawer(kTxtFile);
    drawer.Keys("'` a-w 'a enter");
    Picture asked;
    drawer.Snap(asked);
    drawer.Keys("'b");
    std::vector<std::string> afterBack;
    drawer.Host().AddAction([&] { afterBack = drawer.Directory().Names(); });
    drawer.Keys("a-w 'a enter 's enter 'T enter enter enter enter");
    drawer.Run();
    EXPECT_NE(TextIn(asked, 1, 9, 80).find("Not As Drawn"), std::string::npos) << TextIn(asked, 1, 9, 80);
    EXPECT_NE(TextIn(asked, 1, 11, 80).find("1 cell holding a back-quote (read as a code), line 1"), std::string::npos);
    EXPECT_EQ(TextIn(asked, 1, 14, 80).find("Save it in ANSI"), std::string::npos) << "it is ANSI already";
    EXPECT_EQ(afterBack, (std::vector<std::string>{"LORDTXT.DAT"}));
    EXPECT_EQ(drawer.File("MAIN.ANS").substr(0, 2), "`\x1B") << "S writes it all the same";
}

// Art that came in saying 8-dot cells goes out saying so, whatever the
// drawer's own cells are.
TEST(ArtTransferScreen, AnExportKeepsTheLetterSpacingTheImportedSauceGave) {
    std::string record = "SAUCE00" + std::string(83, ' ') + std::string(4, '\0') + "\x01\x01";
    record += std::string("\x50\x00\x01\x00", 4) + std::string(4, '\0') + std::string("\x00\x02", 2);
    record += std::string(22, '\0');
    ArtEditorHost drawer(kTxtFile);
    drawer.Directory().Write("EIGHT.ANS", Bytes("\x1B[0;36mEight\r\n\x1A" + record));
    drawer.Keys("a-g enter 'l");
    drawer.Keys("a-w 'a enter enter 'T enter enter enter enter");
    drawer.Run();
    const std::string file = drawer.File("MAIN.ANS");
    ASSERT_GE(file.size(), 128u);
    EXPECT_EQ(file.substr(file.size() - 128, 7), "SAUCE00");
    EXPECT_EQ(file[file.size() - 128 + 105] & 0x06, 0x02) << "TFlags: 8-dot letter spacing";
}

// A file of the export's name there already: Enter (or Esc) at the
// write-over question is No. The file stays byte for byte and no SAUCE
// names are asked.
TEST(ArtTransferScreen, EnterAtTheWriteOverQuestionKeepsTheFile) {
    const std::string theirs = "their own art\r\n\x1A";
    const struct {
        const char* name;
        const char* kind;  // the kind; then the lines and the suggested name
        const char* answer;
        const char* file;
    } cases[] = {
        {"ANSI, Enter", "'a", "enter", "MAIN.ANS"},
        {"ANSI, Esc", "'a", "esc", "MAIN.ANS"},
        {"PNG, Enter", "'p", "enter", "MAIN.PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArtEditorHost drawer(kTxtFile);
        drawer.Directory().Write(c.file, Bytes(theirs));
        drawer.Keys(std::string("a-w ") + c.kind + " enter enter");
        Picture asked, after;
        drawer.Snap(asked);
        drawer.Keys(c.answer);
        drawer.Snap(after);
        drawer.Run();
        EXPECT_EQ(TextIn(asked, 3, 24, 34), std::string(c.file) + " exists. Write over it? (Y");
        EXPECT_EQ(drawer.File(c.file), theirs);
        EXPECT_EQ(drawer.Directory().Names(), (std::vector<std::string>{"LORDTXT.DAT", c.file}));
        EXPECT_EQ(TextIn(after, 3, 24, 6), "      ") << "no question left open";
        EXPECT_EQ(drawer.Text(1, 1, 11), "Hello World");
    }
}

TEST(ArtTransferScreen, ExportsThePictureOfTheChosenLines) {
    ArtEditorHost drawer(kTxtFile);
    drawer.Keys("a-w 'p enter tab 'p 'i 'c enter enter enter");
    drawer.Run();
    const std::string png = drawer.File("pic.PNG");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Width and height in the header: 720 by 2 lines of 16.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\xD0\0\0\0\x20", 8));
}

TEST(ArtTransferScreen, PreviewPlaysTheSectionInLordsViewUntilAKey) {
    ArtEditorHost drawer(kTxtFile);
    Picture played, back;
    drawer.Keys("a-v 'l 'u");
    drawer.Snap(played);
    drawer.Keys("enter");
    drawer.Snap(back);
    // At 2400 bits a second a key stops it before the end.
    drawer.Keys("a-v 'a '3 'x");
    drawer.Run();
    EXPECT_EQ(TextIn(played, 1, 1, 11), "Hello World");
    EXPECT_EQ(AttributeIn(played, 1, 1), 0x04);
    EXPECT_EQ(TextIn(played, 1, 2, 8), "Line two");
    EXPECT_EQ(TextIn(played, 1, 25, 40), " The end: any key returns to the drawer ");
    EXPECT_EQ(TextIn(back, 1, 25, 11), " (  1,  1) ");
    EXPECT_EQ(drawer.Text(1, 25, 11), " (  1,  1) ") << "the key that stopped it is not typed";
    EXPECT_EQ(drawer.Text(1, 1, 5), "Hello");
}

}  // namespace
