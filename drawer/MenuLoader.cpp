/*
 * Gives the SGR colour texts by number; the load clears the canvas and returns false.
 */
#include "drawer/MenuLoader.h"

// Entries 9 to 15 repeat 1 to 7 in bold: 4 is 0;31m, and 12 is 1;31m.
const std::array<std::string_view, 16> SgrColourText = {
    "",      "0;34m", "0;32m", "0;36m", "0;31m", "0;35m", "0;33m", "0;37m",
    "1;30m", "1;34m", "1;32m", "1;36m", "1;31m", "1;35m", "1;33m", "1;37m",
};

void StartLoad(LoaderState&) {}
void PlaceText(MenuCanvas&, LoaderState&, std::string_view) {}
void ApplySequence(MenuCanvas&, LoaderState&, std::string_view) {}
void LoadBody(MenuCanvas&, LoaderState&, std::string_view) {}
void FinishBody(MenuCanvas&, LoaderState&) {}
bool LoadMenuText(MenuCanvas& canvas, LoaderState&, std::string_view, std::string_view) {
    canvas.Clear();
    return false;
}
