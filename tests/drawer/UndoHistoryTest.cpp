// The undo history's bounds: the oldest steps go first, the newest stays.
#include "drawer/UndoHistory.h"

#include <gtest/gtest.h>

namespace {

// Records steps as pairs of canvases, before and after, and checks that the history stays within
// its step and cell limits and that Undo and Redo change the canvas and cursor place passed to
// them.
TEST(UndoHistory, KeepsItsBoundsByForgettingTheOldestSteps) {
    UndoHistory history;
    MenuCanvas canvas;
    CursorPlace where;
    // Steps of one cell each, more than the step limit.
    for (size_t i = 0; i < UndoHistory::kStepLimit + 5; ++i) {
        MenuCanvas after = canvas;
        after.At(1, 1).Character = static_cast<uint8_t>(i);
        history.Record(canvas, after, where);
        canvas = after;
    }
    EXPECT_EQ(history.UndoSteps(), UndoHistory::kStepLimit);

    // Whole-canvas steps until the cell limit: the newest still undoes.
    history.Clear();
    // Three more whole-canvas steps than the cell limit has room for, so the oldest must be
    // dropped.
    const size_t wholeSteps = UndoHistory::kChangedCellLimit / (kCanvasColumns * kCanvasLines) + 3;
    for (size_t i = 0; i < wholeSteps; ++i) {
        MenuCanvas after = canvas;
        // The attribute is the step's number, so neighbouring steps differ in each cell and a step
        // counts the full canvas.
        for (int line = 1; line <= kCanvasLines; ++line)
            for (int column = 1; column <= kCanvasColumns; ++column)
                after.At(column, line) = {static_cast<uint8_t>(i % 2 ? 'a' : 'b'), static_cast<uint8_t>(i)};
        history.Record(canvas, after, where);
        canvas = after;
    }
    EXPECT_LE(history.ChangedCells(), UndoHistory::kChangedCellLimit);
    EXPECT_EQ(history.UndoSteps(), UndoHistory::kChangedCellLimit / (kCanvasColumns * kCanvasLines));
    const MenuCanvas newest = canvas;
    ASSERT_TRUE(history.Undo(canvas, where));
    // Steps are numbered from 0, so the newest is wholeSteps - 1, and undoing it brings back the
    // attribute of the one before.
    EXPECT_EQ(canvas.At(80, 100).Attribute, static_cast<uint8_t>(wholeSteps - 2));
    ASSERT_TRUE(history.Redo(canvas, where));
    EXPECT_EQ(canvas, newest);
    EXPECT_FALSE(history.Redo(canvas, where));
}

TEST(UndoHistory, AStepPutsTheCursorBackWhereTheChangeWasMade) {
    UndoHistory history;
    MenuCanvas canvas, after;
    after.At(5, 30).Character = 'x';
    history.Record(canvas, canvas, {1, 1, 1});
    EXPECT_EQ(history.UndoSteps(), 0u) << "no change, no step";
    history.Record(canvas, after, {5, 7, 24});
    // Starts away from the recorded place, so a match after Undo proves that the step set it.
    CursorPlace where{80, 24, 77};
    ASSERT_TRUE(history.Undo(after, where));
    EXPECT_EQ(after, canvas);
    EXPECT_EQ(where, (CursorPlace{5, 7, 24}));
    EXPECT_FALSE(history.Undo(after, where));
}

}  // namespace
