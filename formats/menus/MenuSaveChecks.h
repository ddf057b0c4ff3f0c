#pragma once
// What a save would lose, found before anything is written: lines left out,
// and cells that would not load back as they are drawn.
#include <vector>

#include "formats/menus/MenuCanvas.h"
#include "formats/menus/MenuSaver.h"

// The last canvas line that holds anything but blank cells; 1 for a blank canvas.
int LastLineHoldingAnything(const MenuCanvas& canvas);

struct LoadBackProblems {
    std::vector<int> Lines;         // the canvas lines, in order
    bool Backquote = false;         // read back as a colour code, or dropped
    bool ControlCharacter = false;  // a line feed, carriage return, backspace, escape or Ctrl-Z
    bool Column80 = false;          // colour codes leave column 80 out
    bool Any() const { return !Lines.empty(); }
};
// The lines among 1 to lastLine whose characters would load back otherwise.
LoadBackProblems ProblemsLoadingBack(const MenuCanvas& canvas, SaveFormat format, int lastLine);
