/*
 * Takes each key of the drawer and decides which layer acts on it. ActOnSessionKey serves undo and
 * redo itself and runs the rest through Act as one step. Act asks in a fixed order: a pending fill
 * takes the next key, otherwise FollowShift updates the mark, then come the block keys, the keys
 * answered with a command for the caller, and last the editor's own ActOnKey. The mark, the
 * clipboard and the fill flag live in the DrawerSession between keys.
 */
#include <optional>

#include "console/KeyCodes.h"
#include "drawer/DrawerSession.h"

namespace {

bool MovesTheCursor(uint8_t scan) {
    switch (scan) {
        case kScanUp:
        case kScanDown:
        case kScanLeft:
        case kScanRight:
        case kScanHome:
        case kScanEnd:
        case kScanPgUp:
        case kScanPgDn:
            return true;
        default:
            return false;
    }
}

// Alt-M: begins a mark, fixes it, and takes it away.
void StepMark(DrawerSession& s) {
    BlockMark& mark = s.mark;
    if (mark.mode == BlockMark::Mode::None)
        mark.Begin(s.state.EditColumn, s.state.EditLine(), false);
    else if (mark.mode == BlockMark::Mode::Marking)
        mark.Fix(s.state.EditColumn, s.state.EditLine());
    else
        mark.mode = BlockMark::Mode::None;
}

// Shift with a movement key marks; the first key without Shift fixes what
// Shift marked.
void FollowShift(DrawerSession& s, const PcKey& key) {
    // Runs before the key moves the cursor: Begin takes the cell the cursor is about to leave as
    // the first corner, and Fix takes the last cell reached with Shift. A mark begun with Alt-M is
    // not byShift and stays open when keys without Shift come.
    BlockMark& mark = s.mark;
    if (key.shifted && key.extended && MovesTheCursor(key.code)) {
        if (mark.mode != BlockMark::Mode::Marking) mark.Begin(s.state.EditColumn, s.state.EditLine(), true);
    } else if (mark.mode == BlockMark::Mode::Marking && mark.byShift) {
        mark.Fix(s.state.EditColumn, s.state.EditLine());
    }
}

void FillWith(DrawerSession& s, const PcKey& key) {
    // Cleared first, so one key ends the wait whether or not it fills anything.
    s.fillPending = false;
    std::optional<uint8_t> ch;
    // F1 to F10 become 1 to 10: F3 is kScanF1 + 2 and gives 3.
    if (key.extended && key.code >= kScanF1 && key.code <= kScanF10)
        ch = SetCharacter(s.state, key.code - kScanF1 + 1);
    else if (!key.extended && key.code >= ' ')
        ch = key.code;  // Esc, Enter and the other control keys call the fill off
    const std::optional<CanvasRect> rect = s.Marked();
    if (ch && rect) FillRect(s.canvas, *rect, CanvasCell{*ch, s.state.DrawingColour});
}

// A block key; false when the key is none of them.
bool ActOnBlockKey(DrawerSession& s, uint8_t scan) {
    const std::optional<CanvasRect> rect = s.Marked();
    const int column = s.state.EditColumn, line = s.state.EditLine();
    switch (scan) {
        case kScanAltM:
            StepMark(s);
            return true;
        case kScanAltK:
        case kScanAltT:
            // Without a mark the key still counts as used, so it does not fall through to the
            // editor.
            if (!rect) return true;
            // The copy has to come before Alt-T blanks the same cells.
            s.clipboard = CopyBlock(s.canvas, *rect);
            if (scan == kScanAltT) FillRect(s.canvas, *rect, CanvasCell{});
            return true;
        case kScanAltP:
        case kScanAltQ:
            PasteBlock(s.canvas, s.clipboard, column, line, scan == kScanAltQ);
            return true;
        case kScanAltF:
            // Without a mark no fill is awaited, and the next key acts as usual.
            s.fillPending = rect.has_value();
            return true;
        case kScanAltY:
            if (rect) RecolourRect(s.canvas, *rect, s.state.DrawingColour);
            return true;
        case kScanAltE:
            if (rect) FillRect(s.canvas, *rect, CanvasCell{});
            return true;
        case kScanAltZ:
            if (!rect) return true;
            // The mark goes along with the block, so a further Alt-Z moves the same block again.
            s.mark.fixed = MoveBlock(s.canvas, *rect, column, line);
            s.mark.mode = BlockMark::Mode::Fixed;
            return true;
        case kScanAltJ:
            InsertColumn(s.canvas, column);
            return true;
        case kScanAltD:
            DeleteColumn(s.canvas, column);
            return true;
        default:
            return false;
    }
}

std::optional<EditorCommand> ScreenCommand(uint8_t scan) {
    switch (scan) {
        case kScanAltO:
            return EditorCommand::Colours;
        case kScanAltG:
            return EditorCommand::Import;
        case kScanAltW:
            return EditorCommand::Export;
        case kScanAltV:
            return EditorCommand::Preview;
        case kScanAltN:
            return EditorCommand::Sections;
        default:
            return std::nullopt;
    }
}

EditorCommand Act(DrawerSession& s, const PcKey& key) {
    if (s.fillPending) {
        FillWith(s, key);
        return EditorCommand::None;
    }
    FollowShift(s, key);
    // Scan codes and characters share one range of numbers, so only extended keys are looked up as
    // block or screen keys.
    if (key.extended) {
        if (ActOnBlockKey(s, key.code)) return EditorCommand::None;
        if (const std::optional<EditorCommand> command = ScreenCommand(key.code)) return *command;
    }
    return ActOnKey(s.state, s.canvas, key);
}

}  // namespace

EditorCommand ActOnSessionKey(DrawerSession& session, PcKey key) {
    // While a fill waits, Ctrl-Z and Ctrl-Y go on to FillWith and call it off like other control
    // keys. Otherwise they return before AsOneStep, so an undo is not itself wrapped as a step.
    if (!session.fillPending && !key.extended && (key.code == kKeyCtrlZ || key.code == kKeyCtrlY)) {
        CursorPlace where = session.Place();
        const bool moved = key.code == kKeyCtrlZ ? session.history.Undo(session.canvas, where)
                                                 : session.history.Redo(session.canvas, where);
        if (moved) session.MoveTo(where);
        return EditorCommand::None;
    }
    EditorCommand command = EditorCommand::None;
    AsOneStep(session, [&] { command = Act(session, key); });
    return command;
}
