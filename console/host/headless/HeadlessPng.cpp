// Drawing the display as a VGA would show it, into a PNG file.
#include <fstream>
#include <stdexcept>

#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "console/raster/PngImage.h"
#include "console/raster/TextRaster.h"

void HeadlessHost::RenderPng(const std::string& path) const {
    // Blinking text and the cursor show in their lit phase.
    const std::vector<uint8_t> bytes = PngBytes(RenderDisplay(Console::Vga()));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write the picture: " + path);
}
