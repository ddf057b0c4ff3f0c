#include "drawer/DrawingKeys.h"

#include "console/KeyCodes.h"
#include "drawer/CanvasEditing.h"
#include "drawer/DrawingCharacterSets.h"

namespace {

constexpr uint8_t kKeyCtrlZ = 26;

constexpr uint8_t kScanF1 = 0x3B;
constexpr uint8_t kScanF10 = 0x44;
constexpr uint8_t kScanShiftF1 = 0x54;
constexpr uint8_t kScanShiftF10 = 0x5D;
constexpr uint8_t kScanCtrlF1 = 0x5E;
constexpr uint8_t kScanCtrlF5 = 0x62;
constexpr uint8_t kScanAltF1 = 0x68;
constexpr uint8_t kScanAltF10 = 0x71;

constexpr uint8_t kScanPgUp = 0x49;
constexpr uint8_t kScanPgDn = 0x51;
constexpr uint8_t kScanCtrlUp = 0x8D;
constexpr uint8_t kScanCtrlDown = 0x91;
constexpr uint8_t kScanCtrlLeft = 0x73;
constexpr uint8_t kScanCtrlRight = 0x74;

constexpr uint8_t kScanAltA = 0x1E;
constexpr uint8_t kScanAltB = 0x30;
constexpr uint8_t kScanAltC = 0x2E;
constexpr uint8_t kScanAltH = 0x23;
constexpr uint8_t kScanAltI = 0x17;
constexpr uint8_t kScanAltL = 0x26;
constexpr uint8_t kScanAltR = 0x13;
constexpr uint8_t kScanAltS = 0x1F;
constexpr uint8_t kScanAltU = 0x16;

uint8_t WithForeground(uint8_t colour, int foreground) {
    return static_cast<uint8_t>((colour & 0xF0) | (foreground & 0x0F));
}

uint8_t WithHighBits(uint8_t colour, int high) {
    return static_cast<uint8_t>(((high & 0x0F) << 4) | (colour & 0x0F));
}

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

EditorCommand ActOnExtended(EditorState& s, MenuCanvas& canvas, int line, uint8_t code) {
    const CanvasCell under = canvas.At(s.EditColumn, line);
    if (code >= kScanF1 && code <= kScanF10) {
        Put(s, canvas, line, SetCharacter(s, code - kScanF1 + 1));
    } else if (code >= kScanAltF1 && code <= kScanAltF10) {
        s.CharacterSet = code - kScanAltF1 + 1;
    } else if (code >= kScanShiftF1 && code <= kScanShiftF10) {
        // The Linux console keeps Alt-F1 to F10 for switching consoles.
        s.CharacterSet = code - kScanShiftF1 + 1;
    } else if (code >= kScanCtrlF1 && code <= kScanCtrlF5) {
        s.CharacterSet = code - kScanCtrlF1 + 11;
    }
    switch (code) {
        case kScanLeft: if (s.EditColumn > 1) --s.EditColumn; break;
        case kScanRight: if (s.EditColumn < kCanvasColumns) ++s.EditColumn; break;
        case kScanHome: s.EditColumn = 1; break;
        case kScanEnd: s.EditColumn = kCanvasColumns; break;
        case kScanUp: LineUp(s); break;
        case kScanDown: LineDown(s); break;
        case kScanPgUp: PageUp(s); break;
        case kScanPgDn: PageDown(s); break;
        case kScanIns: s.InsertMode = !s.InsertMode; break;
        case kScanDel: DeleteCell(canvas, line, s.EditColumn); break;
        case kScanCtrlUp: s.DrawingColour = WithForeground(s.DrawingColour, (s.DrawingColour & 0x0F) + 1); break;
        case kScanCtrlDown: s.DrawingColour = WithForeground(s.DrawingColour, (s.DrawingColour & 0x0F) - 1); break;
        case kScanCtrlRight: s.DrawingColour = WithHighBits(s.DrawingColour, (s.DrawingColour >> 4) + 1); break;
        case kScanCtrlLeft: s.DrawingColour = WithHighBits(s.DrawingColour, (s.DrawingColour >> 4) - 1); break;
        case kScanAltA: s.DrawingColour = WithForeground(s.DrawingColour, under.Attribute); break;
        case kScanAltB: s.DrawingColour = WithHighBits(s.DrawingColour, under.Attribute >> 4); break;
        case kScanAltU: s.DrawingColour = under.Attribute; break;
        case kScanAltC: canvas.Clear(); break;
        case kScanAltI: InsertLine(canvas, line); break;
        case kScanAltR: RemoveLine(canvas, line); break;
        case kScanAltH: return EditorCommand::Help;
        case kScanAltL: return EditorCommand::Load;
        case kScanAltS: return EditorCommand::Save;
        case kScanAltX: return EditorCommand::Exit;
        default: break;
    }
    return EditorCommand::None;
}

void ActOnCharacter(EditorState& s, MenuCanvas& canvas, int line, uint8_t code) {
    switch (code) {
        case kKeyEsc:
        case kKeyCtrlZ: break;
        case kKeyBackspace:
            if (s.EditColumn > 1) DeleteCell(canvas, line, --s.EditColumn);
            break;
        case kKeyEnter:
            if (line < kCanvasLines) {
                s.EditColumn = 1;
                LineDown(s);
            }
            break;
        default: Put(s, canvas, line, code); break;
    }
}

}  // namespace

uint8_t SetCharacter(const EditorState& state, int functionKey) {
    return DrawingCharacterSets[static_cast<size_t>(state.CharacterSet - 1)][static_cast<size_t>(functionKey - 1)];
}

EditorCommand ActOnKey(EditorState& state, MenuCanvas& canvas, PcKey key) {
    // Every edit of this key acts on the line the cursor stood on before it.
    const int line = state.EditLine();
    if (key.extended) return ActOnExtended(state, canvas, line, key.code);
    ActOnCharacter(state, canvas, line, key.code);
    return EditorCommand::None;
}
