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

// Undo goes back to where the step before left the cursor (the load for
// the first), redo to where the step itself left it.
TEST(UndoHistory, EachStepPutsBackTheCursorFromBeforeAndAfterIt) {
    UndoHistory history;
    MenuCanvas canvas;
    history.Clear({3, 2, 1});  // the cursor after the load
    history.Record(canvas, canvas, {9, 9, 9});
    EXPECT_EQ(history.UndoSteps(), 0u) << "no change, no step";
    const CursorPlace after[] = {{6, 7, 24}, {20, 1, 1}, {80, 24, 77}};
    MenuCanvas states[4] = {canvas, canvas, canvas, canvas};
    for (int i = 0; i < 3; ++i) {
        states[i + 1] = states[i];
        states[i + 1].At(5 + i, 30).Character = 'x';
        history.Record(states[i], states[i + 1], after[i]);
    }
    canvas = states[3];
    const CursorPlace undone[] = {{20, 1, 1}, {6, 7, 24}, {3, 2, 1}};
    for (int i = 0; i < 3; ++i) {
        CursorPlace where{1, 1, 1};
        ASSERT_TRUE(history.Undo(canvas, where));
        EXPECT_EQ(canvas, states[2 - i]);
        EXPECT_EQ(where, undone[i]) << "undo " << i + 1;
    }
    CursorPlace where;
    EXPECT_FALSE(history.Undo(canvas, where));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(history.Redo(canvas, where));
        EXPECT_EQ(canvas, states[i + 1]);
        EXPECT_EQ(where, after[i]) << "redo " << i + 1;
    }
    // Undone once more, a new step starts from where the undo left the cursor.
    ASSERT_TRUE(history.Undo(canvas, where));
    MenuCanvas other = canvas;
    other.At(1, 1).Character = 'y';
    history.Record(canvas, other, {2, 2, 2});
    ASSERT_TRUE(history.Undo(other, where));
    EXPECT_EQ(where, (CursorPlace{20, 1, 1}));
}

// A step holds exactly the cells that changed, wherever they lie: the
// canvas's first and last cells, both ends of a line, a colour alone.
TEST(UndoHistory, AStepHoldsEveryChangedCellAndNoOther) {
    UndoHistory history;
    MenuCanvas before;
    MenuCanvas after = before;
    after.At(1, 1).Character = 'a';
    after.At(80, 1).Attribute = 0x1E;
    after.At(1, 2).Character = 'b';
    after.At(40, 50) = {'c', 0x4F};
    after.At(80, 100).Attribute = 0x70;
    history.Record(before, after, {});
    EXPECT_EQ(history.ChangedCells(), 5u);
    MenuCanvas canvas = after;
    CursorPlace where;
    ASSERT_TRUE(history.Undo(canvas, where));
    EXPECT_EQ(canvas, before);
    ASSERT_TRUE(history.Redo(canvas, where));
    EXPECT_EQ(canvas, after);
}

}  // namespace
