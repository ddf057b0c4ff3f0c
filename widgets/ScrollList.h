#pragma once
// A list with one entry selected, shown a window of rows at a time. Entries
// count from 1; the window scrolls only as far as the selection needs.
#include <algorithm>

#include "console/KeyReader.h"

struct ScrollList {
    int count = 0;
    int visible = 1;  // rows in the window
    int selection = 1;
    int first = 1;  // the entry on the window's first row

    ScrollList(int count, int visible) : count(count), visible(visible) {}
    int Last() const { return std::min(count, first + visible - 1); }
    int WindowRow() const { return selection - first + 1; }
    // Clamped into 1..count; the window follows.
    void Select(int entry);
};

// Up and Down by one entry, PgUp and PgDn by a window, Home and End. False,
// and the list as it was, for any other key.
bool MoveInList(ScrollList& list, PcKey key);

// A view of lines with nothing selected: top, the line on the first row
// (from 1), moves by the same keys, as far as the last line on the last row.
bool ScrollView(int& top, int lines, int visible, PcKey key);
