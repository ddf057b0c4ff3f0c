#include "console/raster/PngImage.h"

#include <dlfcn.h>
#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// The library the header is of, by the name the dynamic linker knows it by.
std::string LibpngName() {
    return "libpng" + std::to_string(PNG_LIBPNG_VER_DLLNUM) + ".so." + std::to_string(PNG_LIBPNG_VER_SONUM);
}

// libpng is loaded for the first picture: a program that never makes one
// (every start in a terminal) maps neither it nor the zlib and libm it needs.
struct PngCalls {
    decltype(&png_image_write_to_memory) writeToMemory = nullptr;
    decltype(&png_image_free) free = nullptr;
};

const PngCalls& Png() {
    static const PngCalls calls = [] {
        PngCalls found;
        if (void* library = dlopen(LibpngName().c_str(), RTLD_NOW | RTLD_LOCAL)) {
            found.writeToMemory =
                reinterpret_cast<decltype(found.writeToMemory)>(dlsym(library, "png_image_write_to_memory"));
            found.free = reinterpret_cast<decltype(found.free)>(dlsym(library, "png_image_free"));
        }
        return found;
    }();
    if (calls.writeToMemory == nullptr || calls.free == nullptr) {
        throw std::runtime_error(LibpngName() + " cannot be loaded");
    }
    return calls;
}

}  // namespace

std::vector<uint8_t> PngBytes(const RgbFrame& frame) {
    const PngCalls& png = Png();
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call only measures.
    if (png.writeToMemory(&image, nullptr, &size, 0, frame.rgb.data(), 0, nullptr)) {
        std::vector<uint8_t> bytes(size);
        if (png.writeToMemory(&image, bytes.data(), &size, 0, frame.rgb.data(), 0, nullptr)) {
            bytes.resize(size);
            return bytes;
        }
    }
    const std::string message = image.message;
    png.free(&image);
    throw std::runtime_error(message);
}
