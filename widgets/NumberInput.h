#pragma once
// The bounded number input the editors open on a value.
#include <cstdint>

// Clears 20 cells at (column, row) in blankFore on blankBack, then edits
// value's text there in white on blue, digits and "-" only, with room for
// as many characters as high's text has (2 for 50, 10 for 2147483646): a
// long negative number may not fit. The result, also after Esc, is clamped
// to the bounds.
int32_t EditNumber(int column, int row, int32_t low, int32_t high, int32_t value, int blankFore, int blankBack);

// Above high becomes high, then below low becomes low: when the bounds
// cross, low wins.
int32_t ClampNumber(int32_t value, int32_t low, int32_t high);
// The character room of an input where every value in the bounds fits,
// the minus sign included.
int NumberRoom(int32_t low, int32_t high);
