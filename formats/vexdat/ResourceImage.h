#pragma once
// VEX.DAT, read whole at start-up and kept for the run.
#include <string>

#include "formats/vexdat/ResourceImageData.h"

ResourceImageData& ResourceImage();
// Reads the first 8960 bytes of VEX.DAT at path (RunTimeError 100 when shorter).
void ReadResourceImage(const std::string& path);
