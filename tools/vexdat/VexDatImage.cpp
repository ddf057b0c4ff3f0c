#include "tools/vexdat/VexDatImage.h"

#include "setup/ConfigRecord.h"
#include "shell/ResourceImageData.h"

std::vector<uint8_t> BuildVexDat(const CharacterSet& editorFont, const CharacterSet& standardFont) {
    return ResourceImageData{editorFont, standardFont, DefaultPalette()}.ToBytes();
}
