/*
 * Returns empty sequences and bodies, passes a last line through as given, and hands back the
 * file's text as an unaltered copy.
 */
#include "drawer/MenuSaver.h"

std::string SgrSequenceFor(uint8_t, uint8_t) { return {}; }
std::string ColourCodeFor(uint8_t, uint8_t) { return {}; }
std::string ColourCodeBody(const MenuCanvas&, int) { return {}; }
std::string AnsiBody(const MenuCanvas&, int) { return {}; }
int ClampedLastLine(int lastLine) { return lastLine; }
std::string RewrittenMenuFile(std::string_view file, std::string_view, SaveFormat, const MenuCanvas&,
                              int) {
    return std::string(file);
}
