/*
 * Decodes a PNG through libpng's simplified interface in two steps, header first and pixels
 * second.
 */
#include "tests/support/PngPicture.h"

#include <png.h>

#include <cstring>

RgbFrame ReadPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    RgbFrame picture;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    // Set after the header has filled in the file's own format, so that libpng converts to three
    // bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    picture.Resize(static_cast<int>(image.width), static_cast<int>(image.height));
    png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr);
    return picture;
}
