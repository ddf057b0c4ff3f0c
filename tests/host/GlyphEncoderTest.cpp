// The bytes the PC's characters go out as in each character set: the
// expected bytes are CP437's own codes and the other sets' codes for the
// same characters.
#include "console/host/vt/GlyphEncoder.h"

#include <gtest/gtest.h>

#include <string>

#include "console/host/vt/FrameWriter.h"
#include "tests/host/DecodedKeys.h"

namespace {

struct GlyphCase {
    uint8_t cp437;  // the cell's byte
    std::string utf8, cp437Out, latin1, ascii;
};

const GlyphCase kGlyphs[] = {
    {'A', "A", "A", "A", "A"},
    {0x82, "\u00e9", "\x82", "\xe9", "e"},  // é
    {0x9C, "\u00a3", "\x9c", "\xa3", "?"},  // £: no ASCII letter for it
    {0xC4, "\u2500", "\xc4", "-", "-"},     // ─
    {0xCD, "\u2550", "\xcd", "=", "="},     // ═
    {0xB3, "\u2502", "\xb3", "|", "|"},     // │
    {0xBA, "\u2551", "\xba", "|", "|"},     // ║
    {0xDA, "\u250c", "\xda", "+", "+"},     // ┌
    {0xCE, "\u256c", "\xce", "+", "+"},     // ╬
    {0xB0, "\u2591", "\xb0", ".", "."},     // ░
    {0xB1, "\u2592", "\xb1", ":", ":"},     // ▒
    {0xB2, "\u2593", "\xb2", "#", "#"},     // ▓
    {0xDB, "\u2588", "\xdb", "#", "#"},     // █
    {0xDC, "\u2584", "\xdc", "_", "_"},     // ▄
    {0xFA, "\u00b7", "\xfa", "\xb7", "."},  // ·
    {0x1A, "\u2192", ">", ">", ">"},        // →: 0x1A is a control to a BBS terminal
    {0x7F, "\u2302", "?", "?", "?"},        // ⌂: DEL to a BBS terminal
    {0x00, " ", " ", " ", " "},
    {0xFF, " ", " ", " ", " "},
};

std::string Encoded(const GlyphEncoder& encoder, uint8_t b) {
    std::string out;
    encoder.Append(out, TerminalGlyph(b));
    EXPECT_EQ(encoder.Length(TerminalGlyph(b)), out.size());
    return out;
}

TEST(GlyphEncoderTest, EachCharacterSetGetsItsOwnBytesAndTheClosestAsciiForTheRest) {
    const GlyphEncoder utf8(TerminalTraits{});
    const GlyphEncoder cp437(TerminalTraits{.charset = GlyphCharset::Cp437});
    const GlyphEncoder latin1(TerminalTraits{.charset = GlyphCharset::Codeset, .codeset = "ISO-8859-1"});
    const GlyphEncoder ascii(TerminalTraits{.charset = GlyphCharset::Codeset, .codeset = "ANSI_X3.4-1968"});
    for (const GlyphCase& c : kGlyphs) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int{c.cp437});
        EXPECT_EQ(Encoded(utf8, c.cp437), c.utf8);
        EXPECT_EQ(Encoded(cp437, c.cp437), c.cp437Out);
        EXPECT_EQ(Encoded(latin1, c.cp437), c.latin1);
        EXPECT_EQ(Encoded(ascii, c.cp437), c.ascii);
    }
}

// No byte of any cell reaches a CP437 or ASCII terminal as a control, and an
// ASCII terminal never gets a byte above 0x7F.
TEST(GlyphEncoderTest, NoCellBecomesAControl) {
    const GlyphEncoder cp437(TerminalTraits{.charset = GlyphCharset::Cp437});
    const GlyphEncoder ascii(TerminalTraits{.charset = GlyphCharset::Codeset, .codeset = "ANSI_X3.4-1968"});
    for (int b = 0; b < 256; ++b) {
        for (char out : Encoded(cp437, static_cast<uint8_t>(b)) + Encoded(ascii, static_cast<uint8_t>(b))) {
            EXPECT_GE(static_cast<uint8_t>(out), 0x20) << b;
            EXPECT_NE(static_cast<uint8_t>(out), 0x7F) << b;
        }
        for (char out : Encoded(ascii, static_cast<uint8_t>(b))) EXPECT_LT(static_cast<uint8_t>(out), 0x80) << b;
    }
}

TEST(GlyphEncoderTest, TheFrameWriterSendsTheTerminalsBytes) {
    Display d;
    d.rows = 25;
    for (int i = 0; i < Display::kCellBufferBytes; i += 2) {
        d.cells[i] = ' ';
        d.cells[i + 1] = 7;
    }
    const uint8_t row[] = {0xC9, 0xCD, 0xBB, 0x82};  // ╔═╗é
    for (int i = 0; i < 4; ++i) d.Char(1 + i, 1) = row[i];
    FrameWriter cp437(TerminalTraits{.charset = GlyphCharset::Cp437});
    cp437.Invalidate(FrameWriter::Contents::Blank);
    EXPECT_NE(cp437.Frame(d).find("\xc9\xcd\xbb\x82"), std::string::npos);
    FrameWriter ascii(TerminalTraits{.charset = GlyphCharset::Codeset, .codeset = "ASCII"});
    ascii.Invalidate(FrameWriter::Contents::Blank);
    EXPECT_NE(ascii.Frame(d).find("+=+e"), std::string::npos);
}

}  // namespace
