#pragma once
// Alt-V: the canvas as a caller sees it, the section as it would be saved
// played through the loader at a modem's speed in LORD's 24-line view.
#include <string_view>

#include "formats/menus/MenuCanvas.h"

void PreviewDialog(const MenuCanvas& canvas, int screenRows);

// The speeds offered, in bytes a second; 0 is as fast as it goes.
inline constexpr int kPreviewSpeeds[] = {2400, 9600, 38400, 0};
// Plays body at bytesPerSecond (0: at once) until its end or a key, which
// is taken; at the end a key returns.
void PlayPreview(std::string_view body, int bytesPerSecond);
