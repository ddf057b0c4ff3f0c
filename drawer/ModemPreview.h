#pragma once
// Alt-V: the canvas as a caller sees it, the section as it would be saved
// played through the loader at a modem's speed in LORD's 24-line view.
#include <cstdint>
#include <functional>
#include <string_view>

#include "formats/menus/MenuCanvas.h"

void PreviewDialog(const MenuCanvas& canvas, int screenRows);

// The speeds offered, in bits a second, as a sysop names a modem.
inline constexpr int kModemSpeeds[] = {300, 1200, 2400, 9600, 14400, 28800, 57600};
// A start bit, eight data bits and a stop bit.
inline constexpr int kBitsPerCharacter = 10;
// Milliseconds since the preview started: the steady clock, or a test's.
using PreviewClock = std::function<int64_t()>;
PreviewClock SteadyPreviewClock();
// Plays body at bitsPerSecond (0: at once) until its end or a key, which
// is taken; at the end a key returns.
void PlayPreview(std::string_view body, int bitsPerSecond, const PreviewClock& elapsed);
