/*
 * Encodes an RGB frame as a PNG in memory through libpng, and throws with libpng's message if
 * either call fails.
 */
#include "console/host/raster/PngImage.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

std::vector<uint8_t> PngBytes(const RgbFrame& frame) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // The first call only measures.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, frame.rgb.data(), 0, nullptr)) {
        std::vector<uint8_t> bytes(size);
        // Row stride 0 means rows without padding, so frame.rgb must hold width * height * 3
        // bytes.
        if (png_image_write_to_memory(&image, bytes.data(), &size, 0, frame.rgb.data(), 0, nullptr)) {
            // size now holds the bytes really written.
            bytes.resize(size);
            return bytes;
        }
    }
    const std::string message = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot make the picture: " + message);
}
