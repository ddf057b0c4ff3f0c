// The drawer's fifteen sets, every cell: the byte F1 to F10 draws and the
// glyph the code page shows for it, written out here as the sets are given,
// so a slip in the drawer's table or in this one fails.
#include "drawer/DrawingCharacterSets.h"

#include <gtest/gtest.h>

#include <string_view>

#include "drawer/DrawingKeys.h"
#include "text/Cp437.h"

namespace {

// Each set as its chooser key picks it: the bytes F1 to F10 draw, and the
// glyphs the code page shows for them.
const struct {
    uint8_t bytes[10];
    const char32_t* glyphs;
} kSets[15] = {
    {{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3, 0xC3, 0xB4, 0xC1, 0xC2}, U"┌┐└┘─│├┤┴┬"},  // Alt-F1
    {{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCC, 0xB9, 0xCA, 0xCB}, U"╔╗╚╝═║╠╣╩╦"},  // Alt-F2
    {{0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3, 0xC6, 0xB5, 0xCF, 0xD1}, U"╒╕╘╛═│╞╡╧╤"},  // Alt-F3
    {{0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA, 0xC7, 0xB6, 0xD0, 0xD2}, U"╓╖╙╜─║╟╢╨╥"},  // Alt-F4
    {{0xC5, 0xCE, 0xD8, 0xD7, 0xE8, 0xE9, 0x9B, 0x9C, 0x99, 0xEF}, U"┼╬╪╫ΦΘ¢£Ö∩"},  // Alt-F5
    {{0xB0, 0xB1, 0xB2, 0xDB, 0xDF, 0xDC, 0xDD, 0xDE, 0xFE, 0xFA}, U"░▒▓█▀▄▌▐■·"},  // Alt-F6
    {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xF0, 0x7F, 0x0E, 0x0F}, U"☺☻♥♦♣♠≡⌂♫☼"},  // Alt-F7
    {{0x18, 0x19, 0x1E, 0x1F, 0x10, 0x11, 0x12, 0x1D, 0x14, 0x15}, U"↑↓▲▼►◄↕↔¶§"},  // Alt-F8
    {{0xAE, 0xAF, 0xF2, 0xF3, 0xA9, 0xAA, 0xFD, 0xF6, 0xAB, 0xAC}, U"«»≥≤⌐¬²÷½¼"},  // Alt-F9
    {{0xE3, 0xF1, 0xF4, 0xF5, 0xEA, 0x9D, 0xE4, 0xF8, 0xFB, 0xFC}, U"π±⌠⌡Ω¥Σ°√ⁿ"},  // Alt-F10
    {{0xE0, 0xE1, 0xE2, 0xE5, 0xE6, 0xE7, 0xEB, 0xEC, 0xED, 0xEE}, U"αßΓσµτδ∞φε"},  // Ctrl-F1
    {{0x80, 0x87, 0xA5, 0xA4, 0x98, 0x9F, 0xF7, 0xF9, 0xAD, 0xA8}, U"ÇçÑñÿƒ≈∙¡¿"},  // Ctrl-F2
    {{0x83, 0x84, 0x85, 0xA0, 0xA6, 0x86, 0x8E, 0x8F, 0x91, 0x92}, U"âäàáªåÄÅæÆ"},  // Ctrl-F3
    {{0x88, 0x89, 0x8A, 0x82, 0x90, 0x8C, 0x8B, 0x8D, 0xA1, 0x9E}, U"êëèéÉîïìí₧"},  // Ctrl-F4
    {{0x93, 0x94, 0x95, 0xA2, 0xA7, 0x96, 0x81, 0x97, 0xA3, 0x9A}, U"ôöòóºûüùúÜ"},  // Ctrl-F5
};

TEST(DrawingCharacterSets, CharactersOfEverySetAndTheirGlyphs) {
    for (size_t set = 0; set < 15; ++set) {
        ASSERT_EQ(std::u32string_view(kSets[set].glyphs).size(), 10u) << "set " << set + 1;
        for (size_t key = 0; key < 10; ++key) {
            SCOPED_TRACE(testing::Message() << "set " << set + 1 << " F" << key + 1);
            EXPECT_EQ(DrawingCharacterSets[set][key], kSets[set].bytes[key]);
            EXPECT_EQ(Cp437ToUnicode(kSets[set].bytes[key]), kSets[set].glyphs[key]);
        }
    }
}

// The same cells drawn with the keys: the set's key (Alt-F1 to Alt-F10 are
// 0x68 to 0x71, Ctrl-F1 to Ctrl-F5 0x5E to 0x62), then F1 to F10 (0x3B to
// 0x44) along line 1.
TEST(DrawingCharacterSets, EachSetsKeyThenF1ToF10DrawTheSetAlongTheLine) {
    for (size_t set = 0; set < 15; ++set) {
        SCOPED_TRACE(testing::Message() << "set " << set + 1);
        EditorState state;
        MenuCanvas canvas;
        state.DrawingColour = 0x1E;
        const auto chooser = static_cast<uint8_t>(set < 10 ? 0x68 + set : 0x5E + (set - 10));
        ActOnKey(state, canvas, {chooser, true});
        EXPECT_EQ(state.CharacterSet, static_cast<int>(set) + 1);
        for (uint8_t key = 0x3B; key <= 0x44; ++key) ActOnKey(state, canvas, {key, true});
        for (int column = 1; column <= 10; ++column)
            EXPECT_EQ(canvas.At(column, 1), (CanvasCell{kSets[set].bytes[column - 1], 0x1E})) << "F" << column;
        EXPECT_EQ(state.EditColumn, 11);
    }
}

}  // namespace
