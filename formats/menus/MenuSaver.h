#pragma once
// A canvas written back as a section's body, either in LORD's colour codes
// (one line of text per canvas line) or in ANSI (one stream), and the whole
// file rewritten around it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuFileText.h"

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
// without the line end that follows it. A "#" behind an "@" gets a colour
// that changes nothing between them, so that the pair does not end the
// section; a Ctrl-Z, which would end the file, is written as a blank.
std::string ColourCodeBody(const MenuCanvas& canvas, int lastLine);
std::string AnsiBody(const MenuCanvas& canvas, int lastLine);
std::string SectionBody(SaveFormat format, const MenuCanvas& canvas, int lastLine);
int ClampedLastLine(int lastLine);

// The new file: the body takes the place of the section of that name (in
// any case) and occurrence, under its header as spelled; every other line
// is copied byte for byte in its order with its own line end. The bare "@#"
// lines at the end (the old trailer) and anything after Ctrl-Z are dropped
// and the trailer line closes the file. A section that is not there is
// added at the end, headed "@#" and the name. The index is the file's own.
std::vector<uint8_t> RewrittenMenuBytes(std::string_view file, const MenuFileIndex& index, std::string_view name,
                                        int occurrence, std::string_view body);
// The same as text, for a canvas in a format.
std::string RewrittenMenuFile(std::string_view file, std::string_view name, SaveFormat format, const MenuCanvas& canvas,
                              int lastLine, int occurrence = 0);
