#pragma once
// The drawer's edits of one canvas line, and of whole lines.
#include <cstdint>

#include "formats/menus/MenuCanvas.h"

// The cell at column becomes ch in colour; in insert mode the cells from
// column to 79 first move one column right and the cell of column 80 is lost.
void PutCell(MenuCanvas& canvas, int line, int column, uint8_t ch, uint8_t colour, bool insert);
// The cells behind column move one column left; column 80 becomes blank.
void DeleteCell(MenuCanvas& canvas, int line, int column);
// Lines from line on move down one (line 100 is lost); line becomes blank.
void InsertLine(MenuCanvas& canvas, int line);
// Lines behind line move up one; line 100 becomes blank.
void RemoveLine(MenuCanvas& canvas, int line);
