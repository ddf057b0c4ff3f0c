#pragma once
// Undo and redo of canvas changes. A step keeps only the cells it changed,
// with their contents before and after, and the cursor as it was left by
// the step before it (or the load) and by the step itself.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "formats/menus/MenuCanvas.h"

// The editor's cursor and view, put back with the step they belong to.
struct CursorPlace {
    int EditColumn = 1, EditRow = 1, ViewTop = 1;
    bool operator==(const CursorPlace&) const = default;
};

class UndoHistory {
public:
    // The oldest steps are forgotten first once either bound is passed; the
    // newest step is always kept (a whole canvas is 8,000 changed cells).
    static constexpr size_t kStepLimit = 10000;
    static constexpr size_t kChangedCellLimit = 1'000'000;  // about 6 MB

    // Forgets every step: nothing before a load can be undone. Undoing
    // every later step puts the cursor back at where.
    void Clear(const CursorPlace& where = {});
    // One step from before to after (none when they are equal), the cursor
    // at where after it; a new step forgets what was undone.
    void Record(const MenuCanvas& before, const MenuCanvas& after, const CursorPlace& where);
    // False when there is nothing to undo or redo; otherwise the canvas takes
    // the step back or forth, and where becomes the cursor before or after it.
    bool Undo(MenuCanvas& canvas, CursorPlace& where);
    bool Redo(MenuCanvas& canvas, CursorPlace& where);
    size_t UndoSteps() const { return done_.size(); }
    size_t ChangedCells() const { return cells_; }

private:
    struct CellChange {
        uint16_t index;  // line * 80 + column, 0-based
        CanvasCell before, after;
    };
    struct Step {
        std::vector<CellChange> changes;
        CursorPlace before, after;
    };
    void Forget(std::deque<Step>& steps, bool oldest);

    std::deque<Step> done_, undone_;
    size_t cells_ = 0;     // changes held in both lists
    CursorPlace settled_;  // as the latest step done left it
};
