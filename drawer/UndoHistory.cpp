/*
 * Remembers canvas changes as steps in two lists, one to undo and one to redo. Record compares two
 * whole canvases and appends the difference; Undo and Redo write one side of a step into the
 * canvas and move it to the other list. The canvas passed in must be the one the last step left,
 * since only changed cells are written. settled_ carries the cursor from each step to the next.
 */
#include "drawer/UndoHistory.h"

#include <cstring>

namespace {

CanvasCell& Cell(MenuCanvas& canvas, uint16_t index) {
    return canvas.At(index % kCanvasColumns + 1, index / kCanvasColumns + 1);
}

}  // namespace

void UndoHistory::Clear(const CursorPlace& where) {
    done_.clear();
    undone_.clear();
    cells_ = 0;
    settled_ = where;
}

void UndoHistory::Forget(std::deque<Step>& steps, bool oldest) {
    Step& step = oldest ? steps.front() : steps.back();
    // Counted off before the pop, which destroys the step that the reference names.
    cells_ -= step.changes.size();
    if (oldest)
        steps.pop_front();
    else
        steps.pop_back();
}

void UndoHistory::Record(const MenuCanvas& before, const MenuCanvas& after, const CursorPlace& where) {
    // The step begins where the previous one left the cursor, so plain cursor movement in between
    // is not kept.
    Step step{{}, settled_, where};
    for (int line = 1; line <= kCanvasLines; ++line) {
        const auto was = before.Line(line);
        const auto now = after.Line(line);
        // A key changes a cell or two: a line that kept its bytes is passed over whole.
        if (std::memcmp(was.data(), now.data(), was.size_bytes()) == 0) continue;
        for (size_t column = 0; column < was.size(); ++column) {
            if (was[column] != now[column]) {
                const auto index = static_cast<uint16_t>(static_cast<size_t>(line - 1) * kCanvasColumns + column);
                step.changes.push_back({index, was[column], now[column]});
            }
        }
    }
    // Returning here, before the redo list is emptied, means a key that changed nothing does not
    // cost the sysop a redo.
    if (step.changes.empty()) return;
    while (!undone_.empty()) Forget(undone_, false);
    cells_ += step.changes.size();
    settled_ = where;
    done_.push_back(std::move(step));
    while (done_.size() > 1 && (done_.size() > kStepLimit || cells_ > kChangedCellLimit)) Forget(done_, true);
}

bool UndoHistory::Undo(MenuCanvas& canvas, CursorPlace& where) {
    if (done_.empty()) return false;
    Step& step = done_.back();
    for (const CellChange& change : step.changes) Cell(canvas, change.index) = change.before;
    where = settled_ = step.before;
    // Moved last, once its cells and cursor have been used. cells_ stays the same because it
    // counts both lists.
    undone_.push_back(std::move(step));
    done_.pop_back();
    return true;
}

bool UndoHistory::Redo(MenuCanvas& canvas, CursorPlace& where) {
    if (undone_.empty()) return false;
    Step& step = undone_.back();
    for (const CellChange& change : step.changes) Cell(canvas, change.index) = change.after;
    where = settled_ = step.after;
    done_.push_back(std::move(step));
    undone_.pop_back();
    return true;
}
