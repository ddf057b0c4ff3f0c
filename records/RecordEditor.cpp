#include "records/RecordEditor.h"

#include <string>
#include <utility>

#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "files/LordDirectory.h"
#include "records/FieldPlaces.h"
#include "records/FieldValues.h"
#include "records/RecordBoxes.h"
#include "records/RecordDrawing.h"
#include "records/RecordEditorSave.h"
#include "records/RecordKeys.h"
#include "text/TextHelpers.h"
#include "widgets/NumberInput.h"
#include "widgets/SaveCheck.h"
#include "widgets/TextInput.h"

namespace {

// Everything the editor keeps from Init to Done.
struct RecordEditorState {
    const RecordLayout* layout = nullptr;
    OpenedFile file;
    bool ready = false;
    bool redraw = true;
    // What is held for a hang-up is the records as they are: only an edit
    // or the layout's own action changes them, so a key that moves about
    // holds nothing anew.
    bool held = false;
    uint16_t previousButtons = 0;
    RecordBrowse browse;
    std::string lastFind;  // F3 offers it again, for the next match
};
RecordEditorState editor;

const RecordLayout& Layout() { return *editor.layout; }

const RecordFormat& Format() { return *editor.layout->format; }

RecordBytes& Current() { return editor.file.records[static_cast<size_t>(editor.browse.record)]; }

std::string FilePath() { return LordFile(Format().fileName); }

// Showing a record puts its capitals fields in capitals; that is no edit.
void KeepCapitals(RecordBytes& record) {
    for (const RecordField& field : Format().fields)
        if (field.capitals) SetTextIn(record, field.text, UpperText(TextIn(record, field.text)));
}

void Draw() {
    KeepCapitals(Current());
    DrawRecordScreen(Layout(), editor.file.records, editor.browse);
}

void EditField() {
    editor.held = false;
    const HiddenPointer hidden;
    const RecordLayout& layout = Layout();
    const RecordField& field = FieldNumbered(layout, editor.browse.field);
    RecordBytes& record = Current();
    if (const FieldLook* look = LookOf(layout, field); look && look->edit) {
        look->edit(record, field);
        return;
    }
    const FieldPlace place = PlaceOf(layout, editor.browse.field);
    const int column = place.column->valueColumn;
    switch (field.kind) {
        case FieldKind::Text: {
            const std::string old = TextIn(record, field.text);
            const std::string edited =
                EditText(column, place.row, old, field.Takes(), place.column->valueCells, layout.textFill);
            // Untouched, the length byte stays as read, even one above the maximum.
            if (edited != old) SetTextIn(record, field.text, edited);
            break;
        }
        case FieldKind::Number:
            SetNumberIn(record, field.number,
                        EditNumber(column, place.row, field.low, HighIn(record, field), NumberIn(record, field.number),
                                   layout.numberBlanks.fore, layout.numberBlanks.back));
            break;
        case FieldKind::Toggle:
        case FieldKind::Cycle:
            StepField(record, field);
            break;
    }
}

// The boxes and the list of F1 to F4, keys only.
void Consult(RecordCommand command) {
    const HiddenPointer hidden;
    switch (command) {
        case RecordCommand::Help:
            ShowEditorKeys(Layout());
            break;
        case RecordCommand::Jump:
            JumpToNumber(Layout(), editor.browse);
            break;
        case RecordCommand::Find:
            FindByName(Layout(), editor.file.records, editor.browse, editor.lastFind);
            break;
        case RecordCommand::List:
            ChooseFromList(Layout(), editor.file.records, editor.browse);
            break;
        default:
            break;
    }
}

// Returns true when the sysop leaves.
bool ActOnKey() {
    const RecordKey* pressed = ActOnRecordKey(editor.browse, Layout(), ReadPcKey());
    if (!pressed) return false;
    switch (pressed->command) {
        case RecordCommand::Edit:
            EditField();
            break;
        case RecordCommand::Leave:
            return true;
        case RecordCommand::Help:
        case RecordCommand::Jump:
        case RecordCommand::Find:
        case RecordCommand::List:
            Consult(pressed->command);
            break;
        case RecordCommand::Own:
            // The layout's own action hides the pointer itself where it must.
            editor.held = false;
            pressed->own(editor.file.records, editor.browse.record);
            break;
        case RecordCommand::None:
            break;
    }
    return false;
}

void MouseStep() {
    const MouseEvents seen = Mouse::Step(editor.previousButtons);
    if (seen.rowChanged) {
        if (const int field = FieldAt(Layout(), MouseX / 8 + 1, MouseY / 8 + 1); field > 0) {
            editor.browse.field = field;
            editor.redraw = true;
        }
    }
    if (seen.pressed) {
        editor.redraw = true;
        EditField();
    }
}

// The pointer is the editor's from Run to Done: only when the file was
// opened, or always when the layout says so.
bool PointerTaken() { return MousePresent && (editor.ready || Layout().menuLineEvenUnopened); }

}  // namespace

void RecordEditor::Init() {
    PageFromDisplay();
    editor = {};
    editor.layout = layout_;
    const std::string path = FilePath();
    std::optional<OpenedFile> opened = layout_->open(path);
    if (!opened || !SaveableOrExplain(path, Format().fileName)) return;
    editor.file = std::move(*opened);
    editor.ready = true;
    if (MousePresent) {
        const std::array<int, 4>& area = layout_->pointerArea;
        Mouse::SetArea(area[0], area[1], area[2], ScreenRow(area[3], Screen::Rows()));
    }
}

void RecordEditor::Run() {
    if (PointerTaken()) Mouse::Show();
    if (!editor.ready) return;
    SetTextWindow(1, 1, 80, Screen::Rows());
    editor.browse = {1, 0, static_cast<int>(editor.file.records.size())};
    editor.previousButtons = Mouse::HeldButtons();
    do {
        editor.redraw = true;
        editor.held = false;
        bool leave = false;
        while (!leave) {
            if (editor.redraw) {
                Draw();
                editor.redraw = false;
            }
            if (!editor.held) {
                HoldRecordEdits(state_, *layout_, editor.file);
                editor.held = true;
            }
            if (MousePresent) MouseStep();
            if (KeyWaiting()) {
                editor.redraw = true;
                leave = ActOnKey();
            }
        }
    } while (SaveRecordEdits(state_, *layout_, editor.file) == SaveOutcome::BackToTool);
}

void RecordEditor::Done() {
    if (PointerTaken()) {
        Mouse::Hide();
        Mouse::MoveTo(0, layout_->menuLine);
    }
    editor = {};
}
