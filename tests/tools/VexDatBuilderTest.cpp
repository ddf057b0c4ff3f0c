/*
 * Tests the steps from console font files to the finished data image. Fonts are built in memory:
 * CompleteFont makes marked glyphs, Psf1 turns them into file bytes, ParsePsf reads them back and
 * BuildCharacterSet picks one glyph for each byte. The marks survive that path, so the result
 * tells which byte and which font a glyph came from. Failures are checked by a part of the
 * FontError's message.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>

#include "formats/config/ConfigRecord.h"
#include "tests/support/TestDirectory.h"
#include "tools/vexdat/CharacterSet.h"
#include "tools/vexdat/Cp437Unicode.h"
#include "tools/vexdat/FontError.h"
#include "tools/vexdat/GzipFile.h"
#include "tools/vexdat/PsfFont.h"
#include "tools/vexdat/VexDatImage.h"

namespace {

using Rows = std::array<uint8_t, 16>;

// A glyph no other byte of the fixtures shares.
Rows Marked(int byte, uint8_t font) { return {static_cast<uint8_t>(byte), font, 0xFF}; }

// One glyph's pixel rows and the code points its table entry lists for it.
struct FontGlyph {
    Rows rows;
    std::vector<char32_t> codePoints;
};

// A 256-glyph PSF1 file with a Unicode table; unused glyphs are blank.
std::vector<uint8_t> Psf1(const std::vector<FontGlyph>& glyphs, uint8_t height = 16) {
    // The PSF1 header: two magic bytes, a mode byte whose 0x02 announces a Unicode table, and the
    // bytes per glyph.
    std::vector<uint8_t> bytes = {0x36, 0x04, 0x02, height};
    for (int i = 0; i < 256; ++i) {
        for (int r = 0; r < height; ++r) bytes.push_back(i < int(glyphs.size()) && r < 16 ? glyphs[i].rows[r] : 0);
    }
    for (int i = 0; i < 256; ++i) {
        if (i < int(glyphs.size())) {
            for (char32_t cp : glyphs[i].codePoints) {
                // Table entries are 16 bits, low byte first: U+25BA is stored as BA 25. Larger
                // code points do not fit.
                bytes.push_back(static_cast<uint8_t>(cp & 0xFF));
                bytes.push_back(static_cast<uint8_t>(cp >> 8));
            }
        }
        // 0xFFFF closes each glyph's entry. Unused glyphs need it too, as the table is matched to
        // glyphs by counting these.
        bytes.push_back(0xFF);
        bytes.push_back(0xFF);
    }
    return bytes;
}

// Every byte 1..255 by its usual code point, except those in skip.
std::vector<FontGlyph> CompleteFont(uint8_t mark, std::vector<int> skip = {}) {
    // Glyphs are packed without gaps, so byte 1 sits at glyph 0 and each skipped byte shifts the
    // rest. A builder that took the glyph number for the byte would fail.
    std::vector<FontGlyph> glyphs;
    for (int byte = 1; byte < 256; ++byte) {
        if (std::find(skip.begin(), skip.end(), byte) != skip.end()) continue;
        glyphs.push_back({Marked(byte, mark), {Cp437CodePoints(static_cast<uint8_t>(byte))[0]}});
    }
    return glyphs;
}

// An action that does not throw gives "", in which no expected message is found. Other exception
// types pass through and fail the test.
std::string FontErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FontError& e) {
        return e.what();
    }
    return "";
}

// Glyphs take 16 bytes each, and Marked() puts the font's number in the second row.
uint8_t FontMarkOf(const CharacterSet& set, int byte) { return set[byte * 16 + 1]; }

TEST(VexDatCharacterSet, EveryByteFromItsCodePointAndByteZeroBlank) {
    auto glyphs = CompleteFont(1);
    // The font has a non-blank glyph for U+0000, so a blank byte 0 shows that this glyph is not
    // used.
    glyphs.push_back({Marked(0, 1), {0x0000}});
    const CharacterSet set = BuildCharacterSet({ParsePsf(Psf1(glyphs))});
    EXPECT_TRUE(std::all_of(set.begin(), set.begin() + 16, [](uint8_t b) { return b == 0; }));
    for (int byte = 1; byte < 256; ++byte) {
        EXPECT_EQ(set[byte * 16], byte) << "byte " << byte;
        EXPECT_EQ(FontMarkOf(set, byte), 1) << "byte " << byte;
    }
}

TEST(VexDatCharacterSet, TheFirstFontWinsThenAlternatesThenTheNextFont) {
    // The first font lacks 0x86 and draws 0x10 by a stand-in; it has both of 0x07's code points.
    auto first = CompleteFont(1, {0x10, 0x86});
    first.push_back({Marked(0x10, 1), {0x25B6}});
    // The cast to a byte turns 0x100 into 0, so this glyph's first row tells it from 0x07's usual
    // glyph, which carries the same font mark.
    first.push_back({Marked(0x100, 1), {0x25CF}});
    const auto second = CompleteFont(2);
    const CharacterSet set = BuildCharacterSet({ParsePsf(Psf1(first)), ParsePsf(Psf1(second))});
    // 0x10 comes from the first font although only the second has its usual code point; 0x86 is
    // only in the second; 0x41 is in both and the first wins.
    const std::map<int, uint8_t> expected = {{0x10, 1}, {0x86, 2}, {0x07, 1}, {0x41, 1}};
    for (auto [byte, mark] : expected) EXPECT_EQ(FontMarkOf(set, byte), mark) << "byte " << byte;
    EXPECT_EQ(set[0x07 * 16], 0x07);  // the usual code point, not the stand-in
}

TEST(VexDatCharacterSet, RefusesMissingSharedOrWrongSizedGlyphs) {
    auto lent = CompleteFont(1, {0xBA});
    for (auto& g : lent) {
        // The glyph of 0xB3 now also claims the code point of 0xBA, which has no glyph of its own.
        if (g.codePoints[0] == 0x2502) g.codePoints.push_back(0x2551);  // double line drawn single
    }
    const struct {
        std::vector<uint8_t> font;
        std::string message;
    } cases[] = {
        {Psf1(CompleteFont(1, {0x10})), "0x10 has no glyph (U+25BA)"},
        {Psf1(CompleteFont(1, {0xE1})), "0xE1 has no glyph (U+00DF)"},
        {Psf1(lent), "0xB3 and 0xBA share a glyph"},
        {Psf1(CompleteFont(1), 14), "not 8x16"},
    };
    for (const auto& c : cases) {
        const std::string error = FontErrorOf([&] { BuildCharacterSet({ParsePsf(c.font)}); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.message << " / " << error;
    }
}

TEST(VexDatPsf, ReadsTheTableAndRefusesBrokenFiles) {
    // 0xFFFE starts a sequence, here B with a combining accent. Only the 0x41 before it stands for
    // the glyph by itself.
    std::vector<uint8_t> sequences = Psf1({{Marked(1, 1), {0x41, 0xFFFE, 0x42, 0x301}}});
    const PsfFont font = ParsePsf(sequences);
    EXPECT_EQ(font.glyphOf.at(0x41), 0);
    EXPECT_EQ(font.glyphOf.count(0x42), 0u);  // part of a combining sequence

    // The glyphs end at 4 + 256 * 16 = 4100 bytes, so a cut at 1000 falls inside them, while
    // dropping the last byte halves the table's final 0xFFFF.
    const auto good = Psf1(CompleteFont(1));
    auto badMagic = good;
    badMagic[1] = 0x05;
    auto noTable = good;
    noTable[2] = 0x00;
    const struct {
        std::vector<uint8_t> bytes;
        std::string message;
    } cases[] = {
        {badMagic, "not a PSF1 font"},
        {noTable, "no Unicode table"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 1000), "shorter than its glyphs"},
        {std::vector<uint8_t>(good.begin(), good.end() - 1), "cut short"},
        {{}, "not a PSF1 font"},
    };
    for (const auto& c : cases) {
        const std::string error = FontErrorOf([&] { ParsePsf(c.bytes); });
        EXPECT_NE(error.find(c.message), std::string::npos) << c.message << " / " << error;
    }
}

TEST(VexDatFile, EditorFontStandardFontAndTheDefaultPalette) {
    CharacterSet editor{}, standard{};
    // Different fills, so that swapped fonts would be noticed.
    editor.fill(1);
    standard.fill(2);
    const auto image = BuildVexDat(editor, standard);
    // Two fonts of 256 * 16 = 4096 bytes and a palette of 768.
    ASSERT_EQ(image.size(), 8960u);
    EXPECT_TRUE(std::equal(editor.begin(), editor.end(), image.begin()));
    EXPECT_TRUE(std::equal(standard.begin(), standard.end(), image.begin() + 4096));
    EXPECT_TRUE(std::equal(DefaultPalette().begin(), DefaultPalette().end(), image.begin() + 8192));
}

TEST(VexDatFile, ReadsGzipAndReportsAMissingFile) {
    TestDirectory dir;
    const std::string text = "a font's bytes";
    gzFile out = gzopen((dir / "font.gz").c_str(), "wb");
    gzwrite(out, text.data(), static_cast<unsigned>(text.size()));
    gzclose(out);
    EXPECT_EQ(ReadGzipFile(dir / "font.gz"), std::vector<uint8_t>(text.begin(), text.end()));
    // A missing file must arrive as a FontError, not as empty contents.
    EXPECT_NE(FontErrorOf([&] { ReadGzipFile(dir / "none.gz"); }).find("cannot open"), std::string::npos);
}

}  // namespace
