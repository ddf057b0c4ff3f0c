#include "formats/vexdat/ResourceImage.h"

#include "files/FileIo.h"

namespace {

ResourceImageData image;

}  // namespace

ResourceImageData& ResourceImage() { return image; }

void ReadResourceImage() {
    image = ResourceImageData::FromBytes(ReadFilePrefix(kResourceFileName, ResourceImageData::kSize).data());
}
