#include "players/PlayerEditor.h"

#include <algorithm>
#include <string_view>

#include "console/ChangedFileBox.h"
#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/NumberInput.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/PageColourText.h"
#include "console/ProblemBox.h"
#include "console/SaveCheck.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/NumberText.h"
#include "console/core/TextHelpers.h"
#include "files/LordDirectory.h"
#include "formats/players/PlayerFile.h"
#include "players/PlayerEditorFields.h"

namespace {

PlayerTable table;
// PLAYER.DAT as it was read, to see whether the game changed it meanwhile.
std::vector<uint8_t> readFile;
bool ready = false;
int rows = 25;
bool redraw = true;
uint16_t previousButtons = 0;
int currentField = 1;
int currentSlot = 0;
bool leave = false;

std::string PlayerPath() { return LordFile(kPlayerFileName); }

void ShowPlayer(int slot) {
    const PlayerRecord& record = table.slots[static_cast<size_t>(slot)];
    const auto& fields = EditorFieldTable();
    PageWriteColoured(fields[0].ValueColumn(), fields[0].row, FieldValueText(record, fields[0], table));
    Screen::SetColors(11, 3);
    for (const EditorField& field : fields) {
        if (&field == &fields[0]) continue;
        std::string value = FieldValueText(record, field, table);
        if (field.form == ValueForm::Spouse) {
            PageWriteColoured(field.ValueColumn(), field.row, value);
            Screen::SetColors(11, 3);
        } else {
            PageWrite(field.ValueColumn(), field.row, value.substr(0, static_cast<size_t>(field.ValueRoom())));
        }
    }
}

// The whole stored text is edited, in no more cells than the value's room.
std::string EditText(const EditorField& field, std::string text) {
    Screen::SetCursorShape(7, 7);
    MoveCursor(field.ValueColumn(), field.row);
    Screen::InputField(text, ' ', '\xB1', field.text.maxLength, 15, 1, 7,
                       std::min(field.text.maxLength, field.ValueRoom()));
    Screen::ShowCursor(false);
    return text;
}

void EditField() {
    if (MousePresent) Mouse::Hide();
    const EditorField& field = EditorFieldAt(currentField);
    PlayerRecord& record = table.slots[static_cast<size_t>(currentSlot)];
    switch (field.edit) {
        case EditKind::Text:
            record.SetText(field.text, EditText(field, record.Text(field.text)));
            break;
        case EditKind::Number:
            record.SetNumber(field.number, EditNumber(field.ValueColumn(), field.row, field.low,
                                                      NumberHigh(record, field), record.Number(field.number), 11, 3));
            break;
        case EditKind::Toggle:
            ToggleField(record, field);
            break;
        case EditKind::NextClass:
            NextClass(record);
            break;
    }
    if (MousePresent) Mouse::Show();
}

void ShowPage() {
    if (MousePresent) Mouse::Hide();
    PageShow();
    if (MousePresent) Mouse::Show();
}

void DrawFrame() {
    Screen::SetColors(11, 3);
    FramedBox(1, 1, 80, rows, " Player Editor ");
    Screen::SetColors(9, 1);
    FramedBox(1, rows - 3, 80, rows, " Miscellaneous Keys And Their Uses ");
    Screen::SetColors(7, 1);
    PageWrite(3, rows - 1, "*    : New Day");
    PageWrite(22, rows - 1, "Del  : Delete");
    PageWrite(41, rows - 1, "+    : Next User");
    PageWrite(60, rows - 1, "-    : Previous User");
    Screen::SetColors(15, 3);
    for (const EditorField& field : EditorFieldTable()) PageWrite(field.column, field.row, field.label);
    const EditorField& current = EditorFieldAt(currentField);
    Screen::SetColors(15, 1);
    PageWrite(current.column, current.row, current.label);
    Screen::SetColors(7, 0);
    PageWrite(17, 2, RepeatChar(22, ' '));
    PageWrite(55, 11, RepeatChar(22, ' '));
}

void Redraw() {
    DrawFrame();
    PlayerRecord& record = table.slots[static_cast<size_t>(currentSlot)];
    record.SetText(PlayerFields::RealName, UpperText(record.Text(PlayerFields::RealName)));
    ShowPlayer(currentSlot);
    ShowPage();
}

void DeleteDialog() {
    Screen::SetColors(10, 2);
    FramedBox(28, 11, 52, 13);
    Screen::SetColors(15, 2);
    PageWriteCentred(40, 12, "Confirm Delete (y/N)");
    PageShow();
    const PcKey answer = ReadPcKey();
    if (!answer.extended && (answer.code == 'Y' || answer.code == 'y')) DeletePlayer(table, currentSlot);
}

void ActOnKey() {
    int last = table.LastUsedSlot();
    const PcKey key = ReadPcKey();
    if (key.extended) {
        if (key.code == kScanDel)
            DeleteDialog();
        else
            currentField = FieldAfterArrow(currentField, key.code);
        return;
    }
    switch (key.code) {
        case kKeyEnter:
            EditField();
            break;
        case kKeyEsc:
            leave = true;
            break;
        case '+':
            currentSlot = currentSlot < last ? currentSlot + 1 : 0;
            break;
        case '-':
            currentSlot = currentSlot > 0 ? currentSlot - 1 : last;
            break;
        case '*':
        case '8':
            NewDay(table.slots[static_cast<size_t>(currentSlot)]);
            break;
        default:
            break;
    }
}

void MouseStep() {
    const MouseEvents seen = Mouse::Step(previousButtons);
    int r = MouseY / 8;
    int c = MouseX / 8;
    if (r >= 1 && r <= 20 && seen.rowChanged) {
        if (c >= 1 && c <= 39)
            currentField = r;
        else if (c >= 40 && c <= 79 && r <= 19)
            currentField = r + 20;
        redraw = true;
    }
    if (seen.pressed) {
        EditField();
        redraw = true;
    }
}

}  // namespace

void PlayerEditor::Init() {
    rows = Screen::Rows();
    table = {};
    PlayerTableLoad load = LoadPlayerTable(PlayerPath());
    ready = load.outcome == PlayerTableLoad::Outcome::Loaded && !load.table.slots.empty();
    if (load.outcome == PlayerTableLoad::Outcome::TooManyPlayers) {
        ProblemBox(std::string(kPlayerFileName) + " holds " + NumberText(load.livePlayers) + " players, more than the",
                   NumberText(kPlayerTableSlots) + " this editor can take. Nothing was changed.");
    } else if (!ready) {
        // Also for a file whose records are all deleted: there is no one to show.
        ProblemBox("Sorry, you cannot run a player editor when there", "are not any payers to edit!");
    } else if (!SaveableOrExplain(PlayerPath(), kPlayerFileName)) {
        ready = false;
    } else {
        table = std::move(load.table);
        readFile = std::move(load.file);
        if (MousePresent) Mouse::SetArea(2, 2, 79, rows - 4);
    }
}

void PlayerEditor::Run() {
    if (MousePresent) Mouse::Show();
    if (!ready) return;
    SetTextWindow(1, 1, 80, rows);
    currentField = 1;
    currentSlot = 0;
    previousButtons = Mouse::HeldButtons();
    leave = false;
    redraw = true;
    while (!leave) {
        if (redraw) {
            Redraw();
            redraw = false;
        }
        if (MousePresent) MouseStep();
        if (KeyWaiting()) {
            ActOnKey();
            redraw = true;
        }
    }
    if (MayWriteOver(PlayerPath(), readFile, kPlayerFileName)) SavePlayerTable(PlayerPath(), table);
}

void PlayerEditor::Done() {
    table = {};
    readFile = {};
    ready = false;
    if (MousePresent) {
        Mouse::Hide();
        Mouse::SetArea(2, 2, 79, 6);
        Mouse::MoveTo(0, 0);
    }
}
