#include "tools/vexdat/VexDatImage.h"

#include "setup/ConfigRecord.h"

std::vector<uint8_t> BuildVexDat(const CharacterSet& editorFont, const CharacterSet& standardFont) {
    std::vector<uint8_t> image;
    image.reserve(kVexDatSize);
    image.insert(image.end(), editorFont.begin(), editorFont.end());
    image.insert(image.end(), standardFont.begin(), standardFont.end());
    image.insert(image.end(), DefaultPalette().begin(), DefaultPalette().end());
    return image;
}
