/*
 * Cuts VEX.DAT into its parts, in file order, and holds them in one image shared by the whole
 * program.
 */
#include "shell/ResourceImage.h"

#include <algorithm>

#include "console/FileIo.h"

namespace {

ResourceImageData image;

}  // namespace

ResourceImageData& ResourceImage() { return image; }

void ReadResourceImage() {
    const auto bytes = ReadFilePrefix(kResourceFileName, ResourceImageData::kSize);
    auto at = bytes.begin();
    // The list follows the file's order, since at moves on by the size of each part.
    for (auto* part : {&image.EditorFont, &image.StandardFont}) {
        std::copy_n(at, part->size(), part->begin());
        at += static_cast<long>(part->size());
    }
    std::copy_n(at, image.Palette.size(), image.Palette.begin());
}
