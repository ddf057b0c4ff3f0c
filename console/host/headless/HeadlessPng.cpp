// Drawing the display as a VGA would show it, into a PNG file.
#include <png.h>

#include <cstring>
#include <stdexcept>

#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "console/host/raster/TextRaster.h"

void HeadlessHost::RenderPng(const std::string& path) const {
    // Blinking text and the cursor show in their lit phase.
    const RgbFrame frame = RenderDisplay(Console::Vga());
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, frame.rgb.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot write the picture: " + message);
    }
}
