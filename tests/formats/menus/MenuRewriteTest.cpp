#include <gtest/gtest.h>
#include <sys/stat.h>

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
const std::string kBeta = "@#beta\r\nlower case\r\n";
const std::string kGamma = "@#GAMMA\r\n\x1B[0;1;36mGamma\x1B[0m\r\n";
const std::string kAlphaAgain = "@#ALPHA\r\nthe same name again\r\n";
const std::string kDelta = "@#DELTA\nends in LF\n\n";
const std::string kFixture = kLead + kAlpha + kBeta + "@#\r\n" + kGamma + kAlphaAgain + kDelta +
                             "@#\x1A"
                             "Another tool\r\n";

MenuCanvas Greeting() {
    MenuCanvas canvas;
    canvas.At(1, 1) = {'H', 0x1E};
    canvas.At(2, 1) = {'i', 0x8C};
    return canvas;
}

std::string SavedSection(std::string_view header, SaveFormat format, int lastLine) {
    const std::string body =
        format == SaveFormat::Ansi ? AnsiBody(Greeting(), lastLine) : ColourCodeBody(Greeting(), lastLine);
    return std::string(header) + "\r\n" + body + "\r\n" + std::string(kTrailerLine);
}

TEST(MenuRewrite, CopiesEveryOtherSectionByteForByteAndPutsTheSavedOneLast) {
    const struct {
        std::string name;
        std::string kept;
        std::string header;
    } cases[] = {
        {"GAMMA", kLead + kAlpha + kBeta + kAlphaAgain + kDelta, "@#GAMMA"},
        {"alpha", kLead + kBeta + kGamma + kDelta, "@#ALPHA"},  // every section of the name
        {"DELTA", kLead + kAlpha + kBeta + kGamma + kAlphaAgain, "@#DELTA"},
        // A lower-case header is never matched: it stays, and the capitals come new.
        {"beta", kLead + kAlpha + kBeta + kGamma + kAlphaAgain + kDelta, "@#BETA"},
    };
    for (const SaveFormat format : {SaveFormat::ColourCodes, SaveFormat::Ansi})
        for (const auto& c : cases)
            EXPECT_EQ(RewrittenMenuFile(kFixture, c.name, format, Greeting(), 3),
                      c.kept + SavedSection(c.header, format, 3))
                << c.name;
}

TEST(MenuRewrite, SavingAgainKeepsOneTrailerAndTheOrder) {
    std::string file = RewrittenMenuFile("@#A\r\na\r\n@#B\r\nb\r\n@#C\r\nc\r\n", "B", SaveFormat::Ansi, Greeting(), 1);
    file = RewrittenMenuFile(file, "B", SaveFormat::ColourCodes, Greeting(), 2);
    EXPECT_EQ(file, "@#A\r\na\r\n@#C\r\nc\r\n" + SavedSection("@#B", SaveFormat::ColourCodes, 2));
    EXPECT_EQ(SectionNames(file), (std::vector<std::string>{"A", "C", "B"}));
}

TEST(MenuRewrite, ALastLineWithoutLineEndGetsOneAndTheSavedSectionLoadsBack) {
    const std::string file = RewrittenMenuFile("@#A\r\nno end", "Z", SaveFormat::Ansi, Greeting(), 0);
    EXPECT_EQ(file, "@#A\r\nno end\r\n" + SavedSection("@#Z", SaveFormat::Ansi, 0));
    const std::string saved = RewrittenMenuFile("@#A\r\na\r\n", "A", SaveFormat::Ansi, Greeting(), 100);
    MenuCanvas canvas;
    LoaderState state;
    ASSERT_TRUE(LoadMenuText(canvas, state, saved, "A"));
    EXPECT_EQ(canvas, Greeting());
}

class MenuFilesOnDisk : public testing::Test {
protected:
    MenuFilePaths Files() const { return {dir_ / "LORDTXT.DAT", dir_ / "LORDEXT.DAT", dir_ / "LORDTXT.DXT"}; }
    void Write(const std::string& name, const std::string& text) const {
        dir_.Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::string Read(const std::string& name) const {
        const std::vector<uint8_t> bytes = dir_.Read(name);
        return {bytes.begin(), bytes.end()};
    }
    TestDirectory dir_;
};

TEST_F(MenuFilesOnDisk, AnExtEntryIsWrittenBackIntoItsOwnFileUnderItsOwnName) {
    Write("lordtxt.dat", kFixture);
    Write("lordext.dat", "@#EXTRA\r\nx\r\n@#MORE\r\ny\r\n");
    chmod((dir_ / "lordext.dat").c_str(), 0604);
    const std::vector<MenuEntry> list = ReadMenuList(Files());
    ASSERT_EQ(list.size(), 7u);
    const MenuEntry& extra = list[5];
    ASSERT_EQ(extra, (MenuEntry{"EXTRA", MenuSource::Ext}));

    MenuCanvas canvas;
    LoaderState state;
    EXPECT_TRUE(LoadMenu(canvas, state, Files(), extra).found);
    EXPECT_EQ(canvas.At(1, 1).Character, 'x');

    WriteMenuSection(Files(), extra, SaveFormat::ColourCodes, Greeting(), 1);
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"lordext.dat", "lordtxt.dat"}));
    EXPECT_EQ(Read("lordext.dat"), "@#MORE\r\ny\r\n" + SavedSection("@#EXTRA", SaveFormat::ColourCodes, 1));
    EXPECT_EQ(Read("lordtxt.dat"), kFixture);
    struct stat st {};
    stat((dir_ / "lordext.dat").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST_F(MenuFilesOnDisk, MissingFilesGiveNoListOrOnlyTheFirstFile) {
    EXPECT_TRUE(ReadMenuList(Files()).empty());
    Write("LORDTXT.DAT", "@#ONE\r\n");
    EXPECT_EQ(ReadMenuList(Files()), (std::vector<MenuEntry>{{"ONE", MenuSource::Txt}}));
}

TEST_F(MenuFilesOnDisk, AReadOnlyFileIsNotReplaced) {
    Write("LORDTXT.DAT", kFixture);
    chmod((dir_ / "LORDTXT.DAT").c_str(), 0444);
    const MenuEntry gamma{"GAMMA", MenuSource::Txt};
    EXPECT_THROW(WriteMenuSection(Files(), gamma, SaveFormat::Ansi, Greeting(), 5), RunTimeError);
    EXPECT_EQ(Read("LORDTXT.DAT"), kFixture);
    EXPECT_EQ(dir_.Names(), (std::vector<std::string>{"LORDTXT.DAT"}));
}

}  // namespace
