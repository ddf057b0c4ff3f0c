#include "drawer/UndoHistory.h"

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
    cells_ -= step.changes.size();
    if (oldest)
        steps.pop_front();
    else
        steps.pop_back();
}

void UndoHistory::Record(const MenuCanvas& before, const MenuCanvas& after, const CursorPlace& where) {
    Step step{{}, settled_, where};
    for (int line = 1; line <= kCanvasLines; ++line) {
        for (int column = 1; column <= kCanvasColumns; ++column) {
            const CanvasCell& was = before.At(column, line);
            const CanvasCell& now = after.At(column, line);
            if (was != now)
                step.changes.push_back({static_cast<uint16_t>((line - 1) * kCanvasColumns + column - 1), was, now});
        }
    }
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
