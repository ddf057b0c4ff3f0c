// .ANS files in and out: the SAUCE record read and written field by field,
// art imported as the loader shows a section, exported and imported again
// to the same cells, and the PNG picture the rasteriser's own.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "console/core/Display.h"
#include "console/raster/PngImage.h"
#include "console/raster/TextRaster.h"
#include "drawer/ArtExport.h"
#include "drawer/ArtImport.h"
#include "drawer/SauceRecord.h"
#include "formats/menus/MenuLoader.h"

namespace {

using namespace std::string_literals;

// A SAUCE record as the format lays it out, built byte by byte.
std::string Record(uint16_t width, uint16_t lines, uint8_t comments, uint8_t flags, uint32_t size) {
    // The fields add up to 128 bytes: 7 for the mark and version, then 35, 20, 20, 8, 4, 2, 2, 2,
    // 4, 2 and 22. Each text is padded by its own length, so changing a text means changing the
    // number subtracted beside it.
    std::string record = "SAUCE00";
    record += "Title of the piece" + std::string(35 - 18, ' ');
    record += "An artist" + std::string(20 - 9, '\0');  // some writers pad with 0
    record += "A group" + std::string(20 - 7, ' ');
    record += "20261225";
    // Low byte first: a size of 13 is written as 0D 00 00 00.
    for (int i = 0; i < 4; ++i) record += static_cast<char>(size >> (8 * i) & 0xFF);
    record += "\x01\x01"s;
    record += {static_cast<char>(width & 0xFF), static_cast<char>(width >> 8)};
    record += {static_cast<char>(lines & 0xFF), static_cast<char>(lines >> 8)};
    record += std::string(4, '\0');
    record += {static_cast<char>(comments), static_cast<char>(flags)};
    record += "IBM VGA" + std::string(22 - 7, '\0');
    return record;
}

TEST(SauceRecord, ReadsTheFieldsAndLeavesTheArtAlone) {
    const std::string art = "\x1B[1;31mRed\r\n";
    // Five bytes of mark and two lines of 64, matching the comment count of 2 passed to Record in
    // that case. The count is what tells a reader how far back the block starts.
    const std::string comment = "COMNT" + std::string(64, 'c') + std::string(64, 'd');
    // The art must come back the same with and without a record. Ctrl-Z ends it even when only
    // "junk" follows, and a record is found without a Ctrl-Z before it. A file shorter than 128
    // bytes is all art, even if it begins like a record.
    const struct {
        const char* name;
        std::string file;
        std::string art;
        bool sauce;
    } cases[] = {
        {"art, Ctrl-Z, record", art + "\x1A" + Record(80, 2, 0, 1, 13), art, true},
        {"with a comment block", art + "\x1A" + comment + Record(80, 2, 2, 0, 13), art, true},
        {"no record", art + "\x1A" + "junk", art, false},
        {"no record, no Ctrl-Z", art, art, false},
        {"record without Ctrl-Z", art + Record(80, 2, 0, 0, 13), art, true},
        {"too short for a record", "SAUCE00", "SAUCE00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ArtFile split = SplitArtFile(c.file);
        EXPECT_EQ(split.Art, c.art);
        // An assertion, not an expectation: it leaves the test before the lines below can read a
        // record that isn't there.
        ASSERT_EQ(split.Sauce.has_value(), c.sauce);
        if (!c.sauce) continue;
        EXPECT_EQ(split.Sauce->Title, "Title of the piece");
        EXPECT_EQ(split.Sauce->Author, "An artist");
        EXPECT_EQ(split.Sauce->Group, "A group");
        EXPECT_EQ(split.Sauce->Date, "20261225");
        EXPECT_EQ(split.Sauce->FileSize, 13u);
        EXPECT_EQ(split.Sauce->Width, 80);
        EXPECT_EQ(split.Sauce->Lines, 2);
        EXPECT_EQ(split.Sauce->Font, "IBM VGA");
    }
    EXPECT_EQ(SplitArtFile(art + "\x1A" + Record(80, 2, 0, 1, 13)).Sauce->Flags, 1);
}

// The cells a section with this body shows.
MenuCanvas AsSection(const std::string& body, int screenRows = 25) {
    MenuCanvas canvas;
    LoaderState loader;
    loader.ScreenRows = screenRows;
    // The body gets a section header of its own so that the loader can find it by name. The result
    // is the yardstick for ImportArt, which the test gives the same 25 rows.
    LoadMenuText(canvas, loader, "@#ART\r\n" + body, "ART");
    return canvas;
}

TEST(ArtImport, ShowsTheArtAsTheLoaderShowsASection) {
    const std::string pieces[] = {
        "\x1B[0;1;33;44mYellow on blue\x1B[0m\r\n\x1B[5;31mblinking red\r\n",
        "`4LORD's codes`` too\r\n\x1B[2;10HThere\x1B[s\r\n\x1B[uback",
        std::string(85, 'x') + "\r\nnext\x1B[3A\x1B[5Cup",
    };
    for (const std::string& art : pieces) {
        SCOPED_TRACE(art);
        const ImportedArt imported = ImportArt(art + "\x1A" + Record(80, 3, 0, 0, 0), 25);
        EXPECT_EQ(imported.Picture, AsSection(art));
        EXPECT_FALSE(imported.Clipped);
    }
}

std::string LineText(const MenuCanvas& canvas, int line, int from, int count) {
    std::string text;
    for (int x = from; x < from + count; ++x) text += static_cast<char>(canvas.At(x, line).Character);
    return text;
}

TEST(ArtImport, HonoursTheRecordsWidthAndCutsItAt80) {
    // 45 letters in a 40-column piece wrap after column 40.
    const std::string narrow(45, 'n');
    ImportedArt art = ImportArt(narrow + "\x1A" + Record(40, 2, 0, 0, 45), 25);
    EXPECT_EQ(LineText(art.Picture, 1, 39, 3), "nn ");
    EXPECT_EQ(LineText(art.Picture, 2, 1, 6), "nnnnn ");
    EXPECT_FALSE(art.Clipped);
    EXPECT_EQ(art.Width, 40);

    // A 100-column piece: each line keeps its first 80 cells.
    std::string wide;
    for (int line = 0; line < 2; ++line) wide += std::string(80, 'a') + std::string(20, 'b');
    wide += "\x1B[1;85Hc\x1B[2;1Hd";
    art = ImportArt(wide + "\x1A" + Record(100, 2, 0, 1, 0), 25);
    EXPECT_TRUE(art.Clipped);
    EXPECT_TRUE(art.IceColours);
    EXPECT_EQ(art.Width, 100);
    EXPECT_EQ(LineText(art.Picture, 1, 79, 2), "aa");
    EXPECT_EQ(LineText(art.Picture, 2, 1, 2), "da");
    EXPECT_EQ(LineText(art.Picture, 2, 80, 1), "a");
    EXPECT_EQ(LineText(art.Picture, 3, 1, 1), " ");
    EXPECT_EQ(art.Lines, 2);
}

// A canvas with what a drawing holds: colours, blink, a full line, a
// literal back-quote cell, "@" before "#", coloured blanks at a line's end.
MenuCanvas Drawing() {
    MenuCanvas canvas;
    const std::string words = "Hello @#there ";
    for (size_t i = 0; i < words.size(); ++i)
        canvas.At(static_cast<int>(i) + 1, 1) = {static_cast<uint8_t>(words[i]), static_cast<uint8_t>(0x1E)};
    // Characters run through 0xB0 to 0xB3 and attributes from 1 to 80, so neighbouring cells
    // always differ in colour. The line fills column 80, where an export that added a line break
    // after the wrap would leave an extra line.
    for (int x = 1; x <= 80; ++x) canvas.At(x, 2) = {static_cast<uint8_t>(0xB0 + x % 4), static_cast<uint8_t>(x)};
    canvas.At(1, 3) = {kLiteralBackquote, 0x9C};
    canvas.At(2, 3) = {' ', 0x04};
    canvas.At(5, 5) = {0xDB, 0x70};
    return canvas;
}

TEST(ArtExport, ImportedAgainGivesTheSameCells) {
    const MenuCanvas canvas = Drawing();
    const std::string file = AnsiArtFile(canvas, 5, {"T", "A", "G"}, {}, "20261225");
    EXPECT_EQ(ImportArt(file, 25).Picture, canvas);
    // And the other way round: a piece imported, exported and imported again.
    const std::string piece = "\x1B[0;36mCyan \x1B[1;5;41mbright blink\r\n\r\n" + std::string(80, '=') + "end";
    const MenuCanvas once = ImportArt(piece, 25).Picture;
    EXPECT_EQ(ImportArt(AnsiArtFile(once, 100, {}, {}, "20261225"), 25).Picture, once);
}

TEST(ArtExport, WritesTheBodyCtrlZAndARecordOfTheCanvas) {
    MenuCanvas canvas;
    canvas.At(1, 1) = {'A', 0x1F};
    canvas.At(2, 1) = {'B', 0x1F};
    canvas.At(1, 2) = {'C', 0x97};
    const std::string body = "\x1B[0;1;37;44mAB\r\n\x1B[0;5;37;44mC\r\n\r\n";
    EXPECT_EQ(AnsiArtBody(canvas, 3), body);
    const std::string file = AnsiArtFile(canvas, 3, {"Title", "Me", "Us"}, {true, true}, "20261225");
    ASSERT_EQ(file.size(), body.size() + 1 + 128);
    EXPECT_EQ(file.substr(0, body.size() + 1), body + "\x1A");
    const std::string record = file.substr(body.size() + 1);
    EXPECT_EQ(record.substr(0, 7), "SAUCE00");
    EXPECT_EQ(record.substr(7, 35), "Title" + std::string(30, ' '));
    EXPECT_EQ(record.substr(42, 20), "Me" + std::string(18, ' '));
    EXPECT_EQ(record.substr(62, 20), "Us" + std::string(18, ' '));
    EXPECT_EQ(record.substr(82, 8), "20261225");
    // The size counts the body alone, without Ctrl-Z or record: 33 bytes here, so one byte holds
    // it and the other three are 0.
    EXPECT_EQ(record.substr(90, 4), std::string({static_cast<char>(body.size()), 0, 0, 0}));
    EXPECT_EQ(record.substr(94, 2), "\x01\x01");
    EXPECT_EQ(record.substr(96, 2), "\x50\x00"s) << "80 columns";
    EXPECT_EQ(record.substr(98, 2), "\x03\x00"s) << "3 lines";
    EXPECT_EQ(record[104], 0) << "no comments";
    // Bit 0 is iCE colours; the next two bits hold the letter spacing, 0x04 for 9 dots and 0x02
    // for 8. Both options on give 0x01 + 0x04; the calls below turn them off one after the other.
    EXPECT_EQ(record[105], 0x05) << "iCE colours, 9-dot cells";
    EXPECT_EQ(record.substr(106, 22), "IBM VGA" + std::string(15, '\0'));
    EXPECT_EQ(AnsiArtFile(canvas, 3, {}, {false, true}, "20261225")[body.size() + 1 + 105], 0x04);
    EXPECT_EQ(AnsiArtFile(canvas, 3, {}, {false, false}, "20261225")[body.size() + 1 + 105], 0x02) << "8-dot cells";
}

// The pixels of a PNG file, decoded by libpng.
RgbFrame Decoded(const std::vector<uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // libpng wants the format set between the two read calls: the first fills in the file's own,
    // the second converts to the one asked for. The row stride of 0 below means rows packed
    // without gaps, as in the frame.
    image.format = PNG_FORMAT_RGB;
    RgbFrame frame;
    frame.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr));
    return frame;
}

TEST(ArtExport, ThePictureIsTheRasterisersOwnOfTheSameCells) {
    Display shown;
    // Multiplying by 37 and keeping the low byte gives uneven glyph rows, so a wrong glyph or a
    // shifted row shows up in the pixels. The palette values stay within 0 to 63.
    for (size_t i = 0; i < shown.font.size(); ++i) shown.font[i] = static_cast<uint8_t>(i * 37);
    for (size_t i = 0; i < shown.palette.size(); ++i) shown.palette[i] = static_cast<uint8_t>(i % 64);
    shown.nineDotCells = true;
    const MenuCanvas canvas = Drawing();
    // The same canvas on a display of 25 rows with its cursor hidden.
    Display screen = shown;
    screen.cursorTop = 0x20;
    for (int line = 1; line <= 25; ++line)
        for (int x = 1; x <= 80; ++x) {
            screen.Char(x, line) = canvas.At(x, line).Character;
            screen.Attr(x, line) = canvas.At(x, line).Attribute;
        }
    const RgbFrame picture = ArtPicture(canvas, 25, shown, false);
    EXPECT_EQ(picture.width, 80 * 9);
    EXPECT_EQ(picture.height, 25 * 16);
    EXPECT_EQ(picture.rgb, RenderDisplay(screen).rgb);
    EXPECT_EQ(Decoded(PngBytes(picture)).rgb, picture.rgb);

    // With iCE colours the blink bit is a bright background.
    screen.brightBackgrounds = true;
    EXPECT_EQ(ArtPicture(canvas, 25, shown, true).rgb, RenderDisplay(screen).rgb);
    // The height follows the lines asked for, not the 25 rows of a screen: 100 lines of 16 give
    // 1600.
    EXPECT_EQ(ArtPicture(canvas, 100, shown, false).height, 100 * 16);
}

}  // namespace
