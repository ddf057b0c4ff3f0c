#pragma once
// Everything one run of the drawer keeps beside the canvas: the editor's
// state, the undo history, the marked block and the copied one.
#include <optional>

#include "drawer/BlockMark.h"
#include "drawer/CanvasBlock.h"
#include "drawer/DrawingKeys.h"
#include "drawer/UndoHistory.h"

struct DrawerSession {
    explicit DrawerSession(MenuCanvas& c) : canvas(c) {}

    MenuCanvas& canvas;
    EditorState state;
    UndoHistory history;
    BlockMark mark;
    CanvasBlock clipboard;     // kept from section to section
    bool fillPending = false;  // the next key says the character to fill with
    bool iceColours = false;   // imported art whose blink bit is a bright background
    // The letter spacing imported art's SAUCE gave, kept for its export.
    std::optional<bool> nineDotCells;

    CursorPlace Place() const { return {state.EditColumn, state.EditRow, state.ViewTop}; }
    void MoveTo(const CursorPlace& where) {
        state.EditColumn = where.EditColumn;
        state.EditRow = where.EditRow;
        state.ViewTop = where.ViewTop;
    }
    std::optional<CanvasRect> Marked() const { return mark.Rect(state.EditColumn, state.EditLine()); }
};

// Acts on one key, as ActOnKey does and with the art editor's own keys on
// top; every change it makes to the canvas is one step of the history.
EditorCommand ActOnSessionKey(DrawerSession& session, PcKey key);
// Runs an action that may change the canvas as one step of the history.
template <typename Action>
void AsOneStep(DrawerSession& session, Action action) {
    const MenuCanvas before = session.canvas;
    action();
    session.history.Record(before, session.canvas, session.Place());
}
