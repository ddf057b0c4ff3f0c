#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "console/core/ProgramEnd.h"
#include "formats/menus/MenuFileDisk.h"
#include "tests/support/TestDirectory.h"

namespace {

using namespace std::string_literals;

// A file with the quirks of real ones: text before the first header, a line
// over 255 bytes, a lower-case header, a bare "@#", a section twice, LF-only
// line ends, another tool's trailer.
const std::string kLongLine = "`4" + std::string(250, '=') + "\x1B[1;33m" + std::string(18, '*');
const std::string kLead = "written before any header\r\n";
const std::string kAlpha = "@#ALPHA\r\n`2Alpha\r\n" + kLongLine + "\r\n";
// The header is found by BETA in any case, but a save writes it back as spelled here, "@#beta".
const std::string kBeta = "@#beta\r\nlower case\r\n";
const std::string kGamma = "@#GAMMA\r\n\x1B[0;1;36mGamma\x1B[0m\r\n";
const std::string kAlphaAgain = "@#ALPHA\r\nthe same name again\r\n";
const std::string kDelta = "@#DELTA\nends in LF\n\n";
// Five named sections in file order: ALPHA, beta, GAMMA, ALPHA again, DELTA. The bare "@#" is a
// line to keep, not a section. The last literal is split because "A" is a hex digit and would
// otherwise be read as part of "\x1A".
const std::string kFixture = kLead + kAlpha + kBeta + "@#\r\n" + kGamma + kAlphaAgain + kDelta +
                             "@#\x1A"
                             "Another tool\r\n";

// "H" yellow on blue and "i" blinking light red on black, the rest blank.
MenuCanvas Greeting() {
    MenuCanvas canvas;
    canvas.At(1, 1) = {'H', 0x1E};
    canvas.At(2, 1) = {'i', 0x8C};
    return canvas;
}

// The greeting's lines as the writers write them. In colour codes a line
// starts with "`." and holds columns 1 to 79, each colour's code where it
// starts. In ANSI every line starts with its colour and runs to column 80;
// line 2 passes 200 written characters at column 65 and breaks there, and
// the display is taken back up and across to go on.
const std::string kCodesLine1 = "`.`$H`@i`7" + std::string(77, ' ') + "\r\n";
const std::string kCodesBlankLine = "`.`7" + std::string(79, ' ') + "\r\n";
const std::string kAnsiLines[] = {
    "\x1B[0;1;33;44mH\x1B[0;5;1;31;40mi\x1B[0;37;40m" + std::string(78, ' '),
    "\x1B[0;37;40m" + std::string(65, ' ') + "\x1B[0m\r\n\x1B[A\x1B[65C\x1B[0;37;40m" + std::string(15, ' '),
    "\x1B[0;37;40m" + std::string(80, ' '),
};

// The greeting saved down to lastLine (0 to 3) under the header, without the trailer.
std::string Section(std::string_view header, SaveFormat format, int lastLine) {
    std::string body = format == SaveFormat::Ansi ? "\x1B[40m\x1B[2J" : "`2`c";
    for (int line = 1; line <= lastLine; ++line) {
        if (format == SaveFormat::Ansi)
            body += kAnsiLines[line - 1];
        else
            body += line == 1 ? kCodesLine1 : kCodesBlankLine;
    }
    return std::string(header) + "\r\n" + body + "\r\n";
}

const std::string kTrailer =
    "@#\x1A"
    "Edited Using Vexillum 1.6\r\n";

TEST(MenuRewrite, TheSavedSectionTakesThePlaceOfItsOwnAndEveryOtherLineStays) {
    const std::string kept = kLead + kAlpha + kBeta + "@#\r\n" + kGamma + kAlphaAgain + kDelta;
    const struct {
        std::string name;
        int occurrence;
        std::string header;  // as the saved section is headed
        std::string file;    // with "<saved>" where the saved section goes
    } cases[] = {
        {"GAMMA", 0, "@#GAMMA", kLead + kAlpha + kBeta + "@#\r\n" + "<saved>" + kAlphaAgain + kDelta},
        // the first of the name
        {"alpha", 0, "@#ALPHA", kLead + "<saved>" + kBeta + "@#\r\n" + kGamma + kAlphaAgain + kDelta},
        // the one chosen
        {"ALPHA", 1, "@#ALPHA", kLead + kAlpha + kBeta + "@#\r\n" + kGamma + "<saved>" + kDelta},
        {"DELTA", 0, "@#DELTA", kLead + kAlpha + kBeta + "@#\r\n" + kGamma + kAlphaAgain + "<saved>"},
        // its header as spelled
        {"BETA", 0, "@#beta", kLead + kAlpha + "<saved>" + "@#\r\n" + kGamma + kAlphaAgain + kDelta},
        // a new one comes last
        {"ZETA", 0, "@#ZETA", kept + "<saved>"},
    };
    for (const SaveFormat format : {SaveFormat::ColourCodes, SaveFormat::Ansi})
        for (const auto& c : cases) {
            std::string expected = c.file;
            expected.replace(expected.find("<saved>"), 7, Section(c.header, format, 3));
            EXPECT_EQ(RewrittenMenuFile(kFixture, c.name, format, Greeting(), 3, c.occurrence), expected + kTrailer)
                << c.name << c.occurrence;
        }
}

TEST(MenuRewrite, SavingAgainKeepsOneTrailerAndTheOrder) {
    std::string file = RewrittenMenuFile("@#A\r\na\r\n@#B\r\nb\r\n@#C\r\nc\r\n", "B", SaveFormat::Ansi, Greeting(), 1);
    // The input now ends in the trailer of the first save. It has to be taken off before a new one
    // is added, or the file would grow by one trailer with each save.
    file = RewrittenMenuFile(file, "B", SaveFormat::ColourCodes, Greeting(), 2);
    EXPECT_EQ(file, "@#A\r\na\r\n" + Section("@#B", SaveFormat::ColourCodes, 2) + "@#C\r\nc\r\n" + kTrailer);
    // C is the last section, so its end is where the trailer begins. Were the trailer taken for
    // part of C, or C moved behind it, the checks below would fail.
    file = RewrittenMenuFile(file, "C", SaveFormat::Ansi, Greeting(), 2);
    EXPECT_EQ(SectionNames(file), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(file.ends_with(Section("@#C", SaveFormat::Ansi, 2) + kTrailer));
}

TEST(MenuRewrite, ALastLineWithoutLineEndGetsOneAndTheSavedSectionLoadsBack) {
    // Without the added line end the new header would run on behind "no end" and no longer start a
    // line.
    const std::string file = RewrittenMenuFile("@#A\r\nno end", "Z", SaveFormat::Ansi, Greeting(), 0);
    EXPECT_EQ(file, "@#A\r\nno end\r\n" + Section("@#Z", SaveFormat::Ansi, 0) + kTrailer);
    // Here B is the unfinished last line while the saved section comes before it. Both must still
    // load.
    const std::string saved = RewrittenMenuFile("@#A\r\na\r\n@#B\r\nb", "A", SaveFormat::Ansi, Greeting(), 100);
    MenuCanvas canvas;
    LoaderState state;
    ASSERT_TRUE(LoadMenuText(canvas, state, saved, "A"));
    EXPECT_EQ(canvas, Greeting());
    state = LoaderState{};
    ASSERT_TRUE(LoadMenuText(canvas, state, saved, "B"));
    EXPECT_EQ(canvas.At(1, 1).Character, 'b');
}

class MenuFilesOnDisk : public testing::Test {
protected:
    MenuFilePaths Files() const { return {dir_ / "LORDTXT.DAT", dir_ / "LORDEXT.DAT", dir_ / "TRAINTXT.DAT"}; }
    void Write(const std::string& name, const std::string& text) const {
        dir_.Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::string Read(const std::string& name) const {
        const std::vector<uint8_t> bytes = dir_.Read(name);
        return {bytes.begin(), bytes.end()};
    }
    // The file read once and rewritten around the greeting.
    void Save(const MenuEntry& entry, SaveFormat format, int lastLine) const {
        const MenuFileSnapshot now(ReadMenuFile(Files(), entry));
        WriteMenuSection(editor_.AsStateFolder(), Files(), entry, now, SectionBody(format, Greeting(), lastLine));
    }
    TestDirectory dir_;
    TestDirectory editor_;  // the editor's own folder, for the save's journal
    MenuFileCache cache_;
};

TEST_F(MenuFilesOnDisk, AnExtEntryIsWrittenBackIntoItsOwnFileUnderItsOwnName) {
    Write("lordtxt.dat", kFixture);
    Write("lordext.dat", "@#EXTRA\r\nx\r\n@#MORE\r\ny\r\n");
    // An unusual mode, which a newly created file would hardly get by default. It must be set
    // before the save to show that the save carries it over.
    chmod((dir_ / "lordext.dat").c_str(), 0604);
    const std::vector<MenuEntry> list = ReadMenuList(cache_, Files());
    // Five sections from the first file, then two from the second. Index 3 is therefore the second
    // ALPHA, occurrence 1, and index 5 is EXTRA.
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[3], (MenuEntry{"ALPHA", MenuSource::Txt, 1}));
    const MenuEntry& extra = list[5];
    ASSERT_EQ(extra, (MenuEntry{"EXTRA", MenuSource::Ext}));

    MenuCanvas canvas;
    LoaderState state;
    EXPECT_TRUE(LoadMenu(canvas, state, cache_, Files(), extra).found);
    EXPECT_EQ(canvas.At(1, 1).Character, 'x');

    Save(extra, SaveFormat::ColourCodes, 1);
    // The stored lower-case names stay, and no working file is left beside them.
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"lordext.dat", "lordtxt.dat"}));
    EXPECT_EQ(Read("lordext.dat"), Section("@#EXTRA", SaveFormat::ColourCodes, 1) + "@#MORE\r\ny\r\n" + kTrailer);
    EXPECT_EQ(Read("lordtxt.dat"), kFixture);
    struct stat st {};
    stat((dir_ / "lordext.dat").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

// The masters' speeches come third, named up to 13 characters, and are
// loaded from and saved into their own file.
TEST_F(MenuFilesOnDisk, TrainTxtSectionsComeLastAndGoBackIntoTheirOwnFile) {
    const std::string train = "@#LEVEL1MALE\r\n`2\"Hi.\"\r\n@#LEVEL10FEMALE\r\n`0Ten\r\n@#\r\n";
    Write("LORDTXT.DAT", "@#MAIN\r\nm\r\n");
    Write("LORDEXT.DAT", "@#NEWS\r\nn\r\n");
    Write("traintxt.dat", train);
    const std::vector<MenuEntry> list = ReadMenuList(cache_, Files());
    ASSERT_EQ(list, (std::vector<MenuEntry>{{"MAIN", MenuSource::Txt},
                                            {"NEWS", MenuSource::Ext},
                                            {"LEVEL1MALE", MenuSource::Train},
                                            {"LEVEL10FEMALE", MenuSource::Train}}));
    EXPECT_STREQ(MenuFileName(list[3]), "TRAINTXT.DAT");
    MenuCanvas canvas;
    LoaderState state;
    ASSERT_TRUE(LoadMenu(canvas, state, cache_, Files(), list[3]).found);
    EXPECT_EQ(canvas.At(1, 1), (CanvasCell{'T', 0x0A}));

    Save(list[3], SaveFormat::Ansi, 1);
    EXPECT_EQ(Read("traintxt.dat"),
              "@#LEVEL1MALE\r\n`2\"Hi.\"\r\n" + Section("@#LEVEL10FEMALE", SaveFormat::Ansi, 1) + kTrailer);
    EXPECT_EQ(Read("LORDTXT.DAT"), "@#MAIN\r\nm\r\n");
    EXPECT_EQ(Read("LORDEXT.DAT"), "@#NEWS\r\nn\r\n");
}

TEST(MenuFiles, AreKnownByTheirNamesInAnyCase) {
    const struct {
        const char* name;
        std::optional<MenuSource> source;
    } cases[] = {{"LORDTXT.DAT", MenuSource::Txt},
                 {"lordext.dat", MenuSource::Ext},
                 {"TrainTxt.Dat", MenuSource::Train},
                 {"TRAINERS.DAT", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(MenuSourceNamed(c.name), c.source) << c.name;
}

TEST_F(MenuFilesOnDisk, MissingFilesGiveNoListOrOnlyTheFirstFile) {
    EXPECT_TRUE(ReadMenuList(cache_, Files()).empty());
    // The same cache has just seen both files missing. It must notice that one has appeared since.
    Write("LORDTXT.DAT", "@#ONE\r\n");
    EXPECT_EQ(ReadMenuList(cache_, Files()), (std::vector<MenuEntry>{{"ONE", MenuSource::Txt}}));
}

TEST_F(MenuFilesOnDisk, AReadOnlyFileIsNotReplaced) {
    Write("LORDTXT.DAT", kFixture);
    chmod((dir_ / "LORDTXT.DAT").c_str(), 0444);
    const MenuEntry gamma{"GAMMA", MenuSource::Txt};
    EXPECT_THROW(Save(gamma, SaveFormat::Ansi, 5), RunTimeError);
    EXPECT_EQ(Read("LORDTXT.DAT"), kFixture);
    // The refused save must leave nothing behind, so the directory is compared as well as the
    // text.
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"LORDTXT.DAT"}));
}

// A save never writes a file that the tools would refuse to read.
TEST_F(MenuFilesOnDisk, AFileThatWouldGrowPastTheReadLimitIsNotWritten) {
    Write("LORDTXT.DAT", kFixture);
    const std::string large = "@#BIG\r\nb\r\n@#PAD\r\n" + std::string(kMenuFileLimit - 1000, 'x') + "\r\n";
    const MenuFileSnapshot file(std::vector<uint8_t>(large.begin(), large.end()));
    const MenuEntry big{"BIG", MenuSource::Txt};
    const std::string body = SectionBody(SaveFormat::Ansi, Greeting(), 1);
    const size_t room = kMenuFileLimit - RewrittenMenuBytes(large, file.Index(), "BIG", 0, body).size();
    EXPECT_EQ(RewrittenMenuBytes(large, file.Index(), "BIG", 0, body + std::string(room, 'y')).size(), kMenuFileLimit);
    EXPECT_EQ(WriteMenuSection(editor_.AsStateFolder(), Files(), big, file, body + std::string(room + 1, 'y')),
              nullptr);
    EXPECT_EQ(Read("LORDTXT.DAT"), kFixture);
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"LORDTXT.DAT"}));
}

// The chooser and the loads read a file again only when the disk says it
// changed; a file put in its place, even of the same size, counts.
TEST_F(MenuFilesOnDisk, TheCacheReadsAFileAgainOnlyWhenItChanged) {
    // A missing file gives an empty snapshot and not a null pointer, so callers can use the result
    // directly.
    EXPECT_TRUE(cache_.Read(Files().Txt)->Bytes().empty()) << "missing";
    Write("LORDTXT.DAT", "@#ONE\r\n");
    const SharedMenuFile first = cache_.Read(Files().Txt);
    EXPECT_EQ(first->Text(), "@#ONE\r\n");
    // Compares the pointers, not the contents: a second read with equal text would fail here.
    EXPECT_EQ(cache_.Read(Files().Txt), first) << "unchanged: the same snapshot";
    Write("LORDTXT.DAT", "@#ONE\r\n@#TWO\r\n");
    EXPECT_EQ(cache_.Read(Files().Txt)->Index().Sections.size(), 2u);
    Write("OTHER.DAT", "@#SIX\r\n@#TEN\r\n");
    // Both texts are 14 bytes long, so the size cannot reveal the change, and the two writes may
    // come too close together for a coarse time stamp to differ.
    std::filesystem::rename(dir_ / "OTHER.DAT", Files().Txt);
    EXPECT_EQ(cache_.Read(Files().Txt)->Text(), "@#SIX\r\n@#TEN\r\n");
    EXPECT_EQ(cache_.Read(Files().Ext)->Index().Sections.size(), 0u);
}

}  // namespace
