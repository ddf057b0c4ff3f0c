// The drawer's fifteen sets: a few characters of each, with the glyph the
// code page shows for it.
#include "drawer/DrawingCharacterSets.h"

#include <gtest/gtest.h>

#include "text/Cp437.h"

namespace {

TEST(DrawingCharacterSets, CharactersOfEverySetAndTheirGlyphs) {
    const struct {
        int set, key;  // F1 to F10
        uint8_t byte;
        char32_t glyph;
    } cells[] = {
        {1, 1, 0xDA, U'┌'},   {1, 3, 0xC0, U'└'},   {1, 10, 0xC2, U'┬'},  {2, 1, 0xC9, U'╔'},   {2, 4, 0xBC, U'╝'},
        {2, 10, 0xCB, U'╦'},  {3, 1, 0xD5, U'╒'},   {3, 5, 0xCD, U'═'},   {3, 10, 0xD1, U'╤'},  {4, 1, 0xD6, U'╓'},
        {4, 6, 0xBA, U'║'},   {4, 10, 0xD2, U'╥'},  {5, 1, 0xC5, U'┼'},   {5, 7, 0x9B, U'¢'},   {5, 10, 0xEF, U'∩'},
        {6, 1, 0xB0, U'░'},   {6, 8, 0xDE, U'▐'},   {6, 10, 0xFA, U'·'},  {7, 1, 0x01, U'☺'},   {7, 8, 0x7F, U'⌂'},
        {7, 10, 0x0F, U'☼'},  {8, 1, 0x18, U'↑'},   {8, 2, 0x19, U'↓'},   {8, 10, 0x15, U'§'},  {9, 1, 0xAE, U'«'},
        {9, 3, 0xF2, U'≥'},   {9, 10, 0xAC, U'¼'},  {10, 1, 0xE3, U'π'},  {10, 4, 0xF5, U'⌡'},  {10, 10, 0xFC, U'ⁿ'},
        {11, 1, 0xE0, U'α'},  {11, 5, 0xE6, U'µ'},  {11, 10, 0xEE, U'ε'}, {12, 1, 0x80, U'Ç'},  {12, 6, 0x9F, U'ƒ'},
        {12, 10, 0xA8, U'¿'}, {13, 1, 0x83, U'â'},  {13, 7, 0x8E, U'Ä'},  {13, 10, 0x92, U'Æ'}, {14, 1, 0x88, U'ê'},
        {14, 8, 0x8D, U'ì'},  {14, 10, 0x9E, U'₧'}, {15, 1, 0x93, U'ô'},  {15, 9, 0xA3, U'ú'},  {15, 10, 0x9A, U'Ü'},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << "set " << cell.set << " F" << cell.key);
        EXPECT_EQ(DrawingCharacterSets[static_cast<size_t>(cell.set - 1)][static_cast<size_t>(cell.key - 1)],
                  cell.byte);
        EXPECT_EQ(Cp437ToUnicode(cell.byte), cell.glyph);
    }
}

}  // namespace
