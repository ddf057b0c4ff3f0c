#pragma once
// A VGA blinks by its frame counter: 70 frames a second in text mode, the
// cursor turning on or off every 8 frames and blinking characters every 16.
#include <cstdint>

#include "console/raster/TextRaster.h"

// Both blinks at ms milliseconds after the display started.
RasterMoment BlinkMomentAt(int64_t ms);
// The first millisecond after ms at which either blink turns.
int64_t NextBlinkTurn(int64_t ms);
