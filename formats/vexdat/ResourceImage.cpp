/*
 * Keeps one image in memory; ReadResourceImage assigns into it, so references from ResourceImage
 * stay valid.
 */
#include "formats/vexdat/ResourceImage.h"

#include "files/FileIo.h"

namespace {

ResourceImageData image;

}  // namespace

ResourceImageData& ResourceImage() { return image; }

void ReadResourceImage(const std::string& path) {
    image = ResourceImageData::FromBytes(ReadFilePrefix(path, ResourceImageData::kSize).data());
}
