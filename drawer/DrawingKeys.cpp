/*
 * Turns one key into a change of the cursor, view, colour, character set or canvas. ActOnKey fixes
 * the canvas line, then hands extended keys to ActOnExtended and the others to ActOnCharacter.
 * Keys that need a screen of their own change nothing here and are only reported as a command. The
 * cell edits do not check their column or line, so each movement here must keep the cursor and
 * view within their limits.
 */
#include "drawer/DrawingKeys.h"

#include "console/KeyCodes.h"
#include "drawer/CanvasEditing.h"
#include "drawer/DrawingCharacterSets.h"

namespace {

// Both take the low four bits of the new value, so a step past 15 or 0 wraps.
uint8_t WithForeground(uint8_t colour, int foreground) {
    // Stepping up from 0x1F passes 0x20, whose low bits are 0, and gives 0x10: the background and
    // blinking stay.
    return static_cast<uint8_t>((colour & 0xF0) | (foreground & 0x0F));
}

// The high four bits hold the background and blinking together, so a step past background 7 goes
// on to a blinking 0, and a step below 0 to a blinking 7.
uint8_t WithHighBits(uint8_t colour, int high) { return static_cast<uint8_t>(((high & 0x0F) << 4) | (colour & 0x0F)); }

// At column 80 the cursor stays, so the next character replaces the one just drawn there.
void Put(EditorState& s, MenuCanvas& canvas, int line, uint8_t ch) {
    PutCell(canvas, line, s.EditColumn, ch, s.DrawingColour, s.InsertMode);
    if (s.EditColumn < kCanvasColumns) ++s.EditColumn;
}

// One line down: the cursor moves, or on the last row the view does.
void LineDown(EditorState& s) {
    if (s.EditRow < s.ViewRows())
        ++s.EditRow;
    else if (s.ViewTop < s.LastViewTop())
        ++s.ViewTop;
}

void LineUp(EditorState& s) {
    if (s.EditRow > 1)
        --s.EditRow;
    else if (s.ViewTop > 1)
        --s.ViewTop;
}

void PageUp(EditorState& s) {
    s.ViewTop -= s.ViewRows();
    if (s.ViewTop < 1) {
        s.ViewTop = 1;
        s.EditRow = 1;
    }
}

void PageDown(EditorState& s) {
    s.ViewTop += s.ViewRows();
    if (s.ViewTop > s.LastViewTop()) {
        s.ViewTop = s.LastViewTop();
        s.EditRow = s.ViewRows();
    }
}

// The keys that choose a character set, a run of codes each.
struct SetKeys {
    // Both ends are included; the codes must be consecutive, because the distance from first is
    // added to firstSet. Ctrl-F3 gives 11 + 2 = 13.
    uint8_t first, last;
    int firstSet;
};
constexpr SetKeys kSetKeys[] = {
    {kScanAltF1, kScanAltF10, 1},
    // The Linux console keeps Alt-F1 to F10 for switching consoles.
    {kScanShiftF1, kScanShiftF10, 1},
    {kScanCtrlF1, kScanCtrlF5, 11},
};

EditorCommand ActOnExtended(EditorState& s, MenuCanvas& canvas, int line, uint8_t code) {
    // The function keys alone draw a character, so they leave before the set keys and the switch.
    if (code >= kScanF1 && code <= kScanF10) {
        Put(s, canvas, line, SetCharacter(s, code - kScanF1 + 1));
        return EditorCommand::None;
    }
    for (const SetKeys& keys : kSetKeys) {
        if (code >= keys.first && code <= keys.last) s.CharacterSet = keys.firstSet + code - keys.first;
    }
    // At takes the column first, while PutCell and DeleteCell take the line first.
    const CanvasCell under = canvas.At(s.EditColumn, line);
    switch (code) {
        case kScanLeft:
            if (s.EditColumn > 1) --s.EditColumn;
            break;
        case kScanRight:
            if (s.EditColumn < kCanvasColumns) ++s.EditColumn;
            break;
        case kScanHome:
            s.EditColumn = 1;
            break;
        case kScanEnd:
            s.EditColumn = kCanvasColumns;
            break;
        case kScanUp:
            LineUp(s);
            break;
        case kScanDown:
            LineDown(s);
            break;
        case kScanPgUp:
            PageUp(s);
            break;
        case kScanPgDn:
            PageDown(s);
            break;
        case kScanIns:
            s.InsertMode = !s.InsertMode;
            break;
        case kScanDel:
            DeleteCell(canvas, line, s.EditColumn);
            break;
        case kScanCtrlUp:
            s.DrawingColour = WithForeground(s.DrawingColour, s.DrawingColour + 1);
            break;
        case kScanCtrlDown:
            s.DrawingColour = WithForeground(s.DrawingColour, s.DrawingColour - 1);
            break;
        case kScanCtrlRight:
            s.DrawingColour = WithHighBits(s.DrawingColour, (s.DrawingColour >> 4) + 1);
            break;
        case kScanCtrlLeft:
            s.DrawingColour = WithHighBits(s.DrawingColour, (s.DrawingColour >> 4) - 1);
            break;
        case kScanAltA:
            // The whole attribute can be passed, as WithForeground keeps only its low four bits.
            s.DrawingColour = WithForeground(s.DrawingColour, under.Attribute);
            break;
        case kScanAltB:
            // Blinking comes along with the background, since both are in the high four bits.
            s.DrawingColour = WithHighBits(s.DrawingColour, under.Attribute >> 4);
            break;
        case kScanAltU:
            s.DrawingColour = under.Attribute;
            break;
        case kScanAltC:
            // The cursor, view and colour stay as they are.
            canvas.Clear();
            break;
        case kScanAltI:
            InsertLine(canvas, line);
            break;
        case kScanAltR:
            RemoveLine(canvas, line);
            break;
        case kScanAltH:
            return EditorCommand::Help;
        case kScanAltL:
            return EditorCommand::Load;
        case kScanAltS:
            return EditorCommand::Save;
        case kScanAltX:
            return EditorCommand::Exit;
        default:
            break;
    }
    return EditorCommand::None;
}

void ActOnCharacter(EditorState& s, MenuCanvas& canvas, int line, uint8_t code) {
    switch (code) {
        // These two draw nothing. Other control codes without a case of their own are drawn as
        // characters.
        case kKeyEsc:
        case kKeyCtrlZ:
            break;
        case kKeyBackspace:
            // The column is lowered before the call, so the cell left of the cursor goes and the
            // rest of the line closes up, in overwrite mode too. At column 1 nothing happens;
            // lines are not joined.
            if (s.EditColumn > 1) DeleteCell(canvas, line, --s.EditColumn);
            break;
        case kKeyEnter:
            // On the last line Enter does nothing at all, and the cursor keeps its column.
            if (line < kCanvasLines) {
                s.EditColumn = 1;
                LineDown(s);
            }
            break;
        default:
            Put(s, canvas, line, code);
            break;
    }
}

}  // namespace

// Both numbers count from 1 and are not checked: the set must be 1 to 15 and the key 1 to 10.
uint8_t SetCharacter(const EditorState& state, int functionKey) {
    const auto& set = DrawingCharacterSets[static_cast<size_t>(state.CharacterSet - 1)];
    return set[static_cast<size_t>(functionKey - 1)];
}

EditorCommand ActOnKey(EditorState& state, MenuCanvas& canvas, PcKey key) {
    // Every edit of this key acts on the line the cursor stood on before it.
    const int line = state.EditLine();
    if (key.extended) return ActOnExtended(state, canvas, line, key.code);
    ActOnCharacter(state, canvas, line, key.code);
    return EditorCommand::None;
}
