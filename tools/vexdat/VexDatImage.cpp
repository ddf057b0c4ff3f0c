/*
 * Joins both sets and DefaultPalette into one image; the sets share a type, so swapping them would
 * still compile.
 */
#include "tools/vexdat/VexDatImage.h"

#include "formats/config/ConfigRecord.h"
#include "formats/vexdat/ResourceImageData.h"

std::vector<uint8_t> BuildVexDat(const CharacterSet& editorFont, const CharacterSet& standardFont) {
    return ResourceImageData{editorFont, standardFont, DefaultPalette()}.ToBytes();
}
