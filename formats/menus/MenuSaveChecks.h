#pragma once
// What a save would lose, found before anything is written: lines left out,
// and cells that would not load back as they are drawn.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuSaver.h"

// The last canvas line that holds anything but blank cells; 1 for a blank canvas.
int LastLineHoldingAnything(const MenuCanvas& canvas);

// Why a cell would load back otherwise; a cell may have several reasons.
enum class CellLoss : uint8_t {
    Background,  // colour codes hold only a foreground
    Blinking,    // nor the blink bit
    BlackText,   // nor foreground 0: the colour before it goes on
    Column80,    // colour codes leave column 80 out
    Backquote,   // read back as a colour code, or dropped
    Control,     // a line feed, carriage return, backspace, escape or Ctrl-Z moves the text
};
inline constexpr size_t kCellLossKinds = 6;

struct LineLosses {
    int Line = 0;
    std::array<int, kCellLossKinds> Cells{};  // by CellLoss
};

struct LoadBackProblems {
    std::vector<LineLosses> Lines;  // only lines with a loss, in order
    bool Any() const { return !Lines.empty(); }
    int Cells(CellLoss kind) const;
    std::vector<int> LinesWith(CellLoss kind) const;
};
// The lines among 1 to lastLine whose cells would load back otherwise.
LoadBackProblems ProblemsLoadingBack(const MenuCanvas& canvas, SaveFormat format, int lastLine);
// One line for each kind found: what it is, how many cells and on which
// lines; the drawer's box and the command line say the same.
std::vector<std::string> DescribedProblems(const LoadBackProblems& problems);
// "2-5, 9 and 12": runs of lines, cut short with the count of the rest.
std::string LineRanges(const std::vector<int>& lines, size_t maxLength);
