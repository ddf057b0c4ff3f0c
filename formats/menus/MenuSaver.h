#pragma once
// A canvas written back as a section's body, either in LORD's colour codes
// (one line of text per canvas line) or in ANSI (one stream), and the whole
// file rewritten around it.
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/menus/MenuCanvas.h"

enum class SaveFormat { ColourCodes, Ansi };

// Output lines are broken once their estimated length passes this.
inline constexpr int kOutputCountLimit = 200;

// The SGR sequence that switches an ANSI display from previous to attribute;
// empty when they are equal.
std::string SgrSequenceFor(uint8_t attribute, uint8_t previous);
// The colour code that switches LORD's output to the attribute's foreground;
// empty when they are equal or the foreground is black, which has no code.
std::string ColourCodeFor(uint8_t attribute, uint8_t previous);
// Canvas lines 1 to lastLine (kept within 0 to 100) as a section body,
// without the line end that follows it.
std::string ColourCodeBody(const MenuCanvas& canvas, int lastLine);
std::string AnsiBody(const MenuCanvas& canvas, int lastLine);
int ClampedLastLine(int lastLine);

// The new file: every line before the first header and every other section
// copied byte for byte with its own line end, bare "@#" lines and anything
// after Ctrl-Z dropped, then the saved section and the trailer line.
std::string RewrittenMenuFile(std::string_view file, std::string_view name, SaveFormat format, const MenuCanvas& canvas,
                              int lastLine);
