#pragma once
// A PNG file read back as RGB rows, for the tests of rendered screens.
#include <string>

#include "console/raster/TextRaster.h"

// An empty picture when the file is no PNG.
RgbFrame ReadPng(const std::string& path);
