#pragma once
// A picture as the bytes of a PNG file.
#include <cstdint>
#include <vector>

#include "console/raster/TextRaster.h"

// Throws std::runtime_error saying why when libpng cannot be loaded or its
// encoder refuses the picture.
std::vector<uint8_t> PngBytes(const RgbFrame& frame);
