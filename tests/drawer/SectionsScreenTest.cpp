// Alt-N on the headless host: a new section from the canvas, a rename and
// a delete, each checked in the file's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/menus/MenuLoader.h"
#include "tests/drawer/ArtEditorHost.h"

namespace {

// Plays Alt-N key scripts on a drawer that starts with the first section, MAIN, on its canvas.
// Keys, Snap and AddAction queue steps in order and Run plays them, so a picture or file copy
// holds its value after Run and is checked there.
const std::string kTxtFile =
    "@#MAIN\r\n`4Hello\r\n"
    "@#SECOND\r\n`2Second\r\n";

// Loads a section for comparison by cells, so that two sections can be equal although their colour
// codes are written differently. A name that is not found fails the test here.
MenuCanvas Section(const std::string& file, const std::string& name) {
    MenuCanvas canvas;
    LoaderState loader;
    EXPECT_TRUE(LoadMenuText(canvas, loader, file, name)) << name;
    return canvas;
}

TEST(SectionsScreen, ANewSectionTakesTheCanvasAndANameInUseIsRefused) {
    ArtEditorHost drawer(kTxtFile);
    Picture refused;
    drawer.Keys("a-n 'n 't 'm 'a 'i 'n enter");
    drawer.Snap(refused);
    // Then NEW, saved with colour codes up to the line the question offers.
    drawer.Keys("enter a-n 'n 't 'n 'e 'w enter enter enter");
    drawer.Run();
    EXPECT_EQ(TextIn(refused, 3, 24, 46), "The name MAIN is taken by a section of the fil");
    const std::string file = drawer.File("LORDTXT.DAT");
    // The header @#NEW with its line end is 7 bytes. The new section goes after the old text,
    // which stays byte for byte.
    EXPECT_EQ(file.substr(0, kTxtFile.size() + 7), kTxtFile + "@#NEW\r\n");
    EXPECT_EQ(Section(file, "NEW"), Section(kTxtFile, "MAIN"));
    EXPECT_EQ(Section(file, "SECOND"), Section(kTxtFile, "SECOND"));
    EXPECT_EQ(drawer.Text(20, 25, 9), " NEW OVR ") << "the canvas is NEW now";
}

// TRAINTXT.DAT comes third in the chooser, in light cyan; its sections load,
// save and take new names of up to 13 characters as the menus do theirs.
TEST(SectionsScreen, TheMastersSpeechesAreSectionsOfAThirdFile) {
    const std::string train = "@#LEVEL1MALE\r\n`2Hi\r\n@#LEVEL10FEMALE\r\n`0Ten\r\n@#\r\n";
    ArtEditorHost drawer(kTxtFile);
    drawer.Directory().Write("TRAINTXT.DAT", std::vector<uint8_t>(train.begin(), train.end()));
    Picture chooser, loaded;
    drawer.Keys("a-l rt rt rt");
    drawer.Snap(chooser);
    drawer.Keys("enter");
    drawer.Snap(loaded);
    drawer.Keys("'X a-s enter enter");
    drawer.Keys("a-n 'n 'm 'l 'e 'v 'e 'l '1 '2 'f 'e 'm 'a 'l 'e enter enter enter");
    drawer.Run();
    EXPECT_EQ(TextIn(chooser, 41, 2, 18), "LEVEL1MALE        ");
    EXPECT_EQ(AttributeIn(chooser, 41, 2), 0x5B);
    EXPECT_EQ(TextIn(chooser, 60, 2, 13), "LEVEL10FEMALE");
    EXPECT_EQ(TextIn(chooser, 3, 25, 31), " LEVEL10FEMALE in TRAINTXT.DAT ");
    EXPECT_EQ(TextIn(loaded, 1, 1, 3), "Ten");
    EXPECT_EQ(AttributeIn(loaded, 1, 1), 0x0A);
    const std::string saved = drawer.File("TRAINTXT.DAT");
    EXPECT_EQ(saved.substr(0, 37), "@#LEVEL1MALE\r\n`2Hi\r\n@#LEVEL10FEMALE\r\n");
    EXPECT_EQ(Section(saved, "LEVEL10FEMALE").At(1, 1), (CanvasCell{'X', 0x07})) << "typed in the drawing colour";
    EXPECT_EQ(Section(saved, "LEVEL12FEMALE"), Section(saved, "LEVEL10FEMALE"));
    EXPECT_EQ(drawer.File("LORDTXT.DAT"), kTxtFile);
}

TEST(SectionsScreen, RenameChangesTheHeaderOnlyAndTheMenuOnTheCanvasFollows) {
    ArtEditorHost drawer(kTxtFile);
    drawer.Keys("a-n 'r rt enter 't 'w 'o enter");
    // MAIN, on the canvas, renamed; then saved: no question of another program.
    drawer.Keys("a-n 'r enter 'f 'i 'r 's 't enter");
    std::string renamed;
    // Copied before the save that follows, which rewrites the section: here nothing but the two
    // header names may differ from the start.
    drawer.Host().AddAction([&] { renamed = drawer.File("LORDTXT.DAT"); });
    drawer.Keys("'X a-s enter enter");
    drawer.Run();
    EXPECT_EQ(renamed, "@#FIRST\r\n`4Hello\r\n@#TWO\r\n`2Second\r\n");
    const std::string saved = drawer.File("LORDTXT.DAT");
    EXPECT_EQ(saved.substr(0, 9), "@#FIRST\r\n");
    EXPECT_EQ(Section(saved, "FIRST").At(1, 1).Character, 'X');
    EXPECT_EQ(saved.find("@#MAIN"), std::string::npos);
    EXPECT_EQ(drawer.Text(20, 25, 11), " FIRST OVR ");
}

TEST(SectionsScreen, DeleteAsksNamingTheSectionAndKeepsTheRest) {
    ArtEditorHost drawer(kTxtFile);
    Picture asked;
    drawer.Keys("a-n 'd rt enter");
    drawer.Snap(asked);
    std::string kept;
    drawer.Keys("'n");
    // Taken between the two deletes, so it shows that N left the file alone before Y removes
    // SECOND.
    drawer.Host().AddAction([&] { kept = drawer.File("LORDTXT.DAT"); });
    drawer.Keys("a-n 'd rt enter 'y");
    std::string deleted;
    drawer.Host().AddAction([&] { deleted = drawer.File("LORDTXT.DAT"); });
    // MAIN, on the canvas: the drawing stays and belongs to no section.
    drawer.Keys("a-n 'd enter 'y");
    drawer.Run();
    EXPECT_EQ(TextIn(asked, 3, 24, 49), "Delete The Section SECOND Of LORDTXT.DAT? (Y/N): ");
    EXPECT_EQ(kept, kTxtFile);
    EXPECT_EQ(deleted, "@#MAIN\r\n`4Hello\r\n");
    // MAIN was the last section left, so its delete empties the file, while the drawing stays and
    // the status line loses its name.
    EXPECT_EQ(drawer.File("LORDTXT.DAT"), "");
    EXPECT_EQ(drawer.Text(1, 1, 5), "Hello");
    EXPECT_EQ(drawer.Text(20, 25, 6), "  OVR ");
}

// Enter at each question of Alt-N answers what changes nothing: No at the
// delete question, LORDTXT.DAT and then no name for a new section, the name
// it has for a rename. The file stays byte for byte and the canvas keeps MAIN.
TEST(SectionsScreen, EnterAtEveryQuestionChangesNothing) {
    const struct {
        const char* name;
        const char* keys;
    } cases[] = {
        {"delete SECOND, Enter at the question", "a-n 'd rt enter enter"},
        {"delete SECOND, Esc at the question", "a-n 'd rt enter esc"},
        {"delete MAIN, on the canvas, Enter at the question", "a-n 'd enter enter"},
        {"Enter at the menu, the file and the name", "a-n enter enter enter"},
        {"rename MAIN, Enter at its name", "a-n 'r enter enter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArtEditorHost drawer(kTxtFile);
        drawer.Keys(c.keys);
        Picture after;
        drawer.Snap(after);
        drawer.Run();
        EXPECT_EQ(drawer.File("LORDTXT.DAT"), kTxtFile);
        EXPECT_EQ(drawer.Directory().Names(), std::vector<std::string>{"LORDTXT.DAT"});
        EXPECT_EQ(TextIn(after, 3, 24, 6), "      ") << "no question left open";
        EXPECT_EQ(drawer.Text(20, 25, 10), " MAIN OVR ");
        EXPECT_EQ(drawer.Text(1, 1, 5), "Hello");
    }
}

TEST(SectionsScreen, TheLaterOfTwoSameNamedSectionsIsNamedAsTheChooserNamesIt) {
    ArtEditorHost drawer("@#MAIN\r\nfirst\r\n@#MAIN\r\nsecond\r\n");
    Picture asked;
    drawer.Keys("a-n 'd rt enter");
    drawer.Snap(asked);
    drawer.Keys("'y");
    drawer.Run();
    EXPECT_EQ(TextIn(asked, 3, 24, 51), "Delete The Section MAIN (2) Of LORDTXT.DAT? (Y/N): ");
    EXPECT_EQ(drawer.File("LORDTXT.DAT"), "@#MAIN\r\nfirst\r\n");
    EXPECT_EQ(drawer.Text(20, 25, 10), " MAIN OVR ") << "the first MAIN stays on the canvas";
}

}  // namespace
