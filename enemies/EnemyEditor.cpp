#include "enemies/EnemyEditor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/ChangedFileBox.h"
#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/NumberInput.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/PageColourText.h"
#include "console/SaveCheck.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "console/core/NumberText.h"
#include "files/LordDirectory.h"
#include "formats/enemies/DeathLines.h"
#include "formats/enemies/EnemyFile.h"

namespace {

namespace F = EnemyFields;

enum class FieldKind { Text, Number, Death };

struct EnemyField {
    std::string_view label;
    FieldKind kind;
    RecordText text{};
    RecordNumber number{};
};

// Field n stands on row n + 1, its value at column 16; Death has a box of its own.
constexpr int kFieldCount = 7;
constexpr std::array<EnemyField, kFieldCount> kFields = {{
    {" Name       ", FieldKind::Text, F::Name},
    {" Strength   ", FieldKind::Number, {}, F::Strength},
    {" Gold       ", FieldKind::Number, {}, F::Gold},
    {" Weapon     ", FieldKind::Text, F::Weapon},
    {" Experience ", FieldKind::Number, {}, F::Experience},
    {" Hit Points ", FieldKind::Number, {}, F::HitPoints},
    {" Death      ", FieldKind::Death, F::Death},
}};
constexpr int kValueColumn = 16;
constexpr int kTextRoom = 60;
constexpr int32_t kLowest = -2147483647;
constexpr int32_t kHighest = 2147483646;
constexpr int kDeathColumn = 15;
constexpr int kDeathRow = 14;

// 0x1B and 0x1A are the arrow glyphs.
constexpr std::string_view kKeyHelp =
    "`%E`7sc `9- `%E`7xit`!, `%\x1B\x1A `9- `%C`7hange `%E`7nemy `%N`7umber`!, "
    "`%E`7nter `9- `%E`7dit `%S`7tat";

EnemyTable table;
// LENEMY.DAT as it was read, to see whether another program changed it meanwhile.
std::vector<uint8_t> readFile;
bool ready = false;
bool redraw = true;
uint16_t previousButtons = 0;
int field = 1;
int enemy = 1;
DeathLines deathLines;

std::string EnemyPath() { return LordFile(kEnemyFileName); }

const EnemyField& Field(int n) { return kFields[static_cast<size_t>(n - 1)]; }

EnemyRecord& Current() { return table.records[static_cast<size_t>(enemy - 1)]; }

// Steps through 1..count, wrapping at both ends.
int Stepped(int value, int step, int count) { return (value - 1 + step + count) % count + 1; }

void MissingFileBox() {
    Screen::SetColors(13, 5);
    FramedBox(10, 10, 70, 13, " Error ");
    Screen::SetColors(15, 5);
    PageWriteCentred(40, 11, "Must have LENEMY.DAT in current dir");
    PageWriteCentred(40, 12, "Press any key.");
    PageShow();
    ReadPcKey();
}

void ShowEnemy() {
    const EnemyRecord& record = Current();
    Screen::SetColor(7);
    PageWrite(15, 2, RepeatChar(62, ' '));
    MoveCursor(kValueColumn, 2);
    PageWriteColouredAtCursor(record.Text(F::Name));
    Screen::SetColors(7, 1);
    PageWrite(kValueColumn, 3, GroupedNumber(record.Number(F::Strength)));
    PageWrite(kValueColumn, 4, GroupedNumber(record.Number(F::Gold)));
    PageWrite(kValueColumn, 5, record.Text(F::Weapon));
    PageWrite(kValueColumn, 6, GroupedNumber(record.Number(F::Experience)));
    PageWrite(kValueColumn, 7, GroupedNumber(record.Number(F::HitPoints)));
    deathLines = SplitDeath(record.Text(F::Death));
    PageWrite(kDeathColumn, kDeathRow, deathLines.first);
    PageWrite(kDeathColumn, kDeathRow + 1, deathLines.second);
}

void Draw() {
    Screen::SetColors(9, 1);
    FramedBox(1, 1, 78, 9);
    FramedBox(13, 13, 67, 16);
    FramedBox(10, 22, 70, 24);
    Screen::SetColors(15, 1);
    for (int n = 1; n <= kFieldCount; ++n) PageWrite(3, n + 1, Field(n).label);
    Screen::SetColors(15, 9);
    PageWrite(3, field + 1, Field(field).label);
    Screen::SetColors(11, 1);
    PageWrite(67, 8, "(" + NumberText(enemy) + "/" + NumberText(kEnemyCount) + ")");
    MoveCursor(12, 23);
    PageWriteColouredAtCursor(kKeyHelp);
    if (MousePresent) Mouse::Hide();
    ShowEnemy();
    PageShow();
    if (MousePresent) Mouse::Show();
}

// A text longer than its room (a second death line can be) opens in a field
// as long as itself, so it is shown and kept whole.
std::string EditText(int column, int row, std::string text, int room, int fillColour) {
    MoveCursor(column, row);
    Screen::InputField(text, ' ', '\xB1', std::max(room, static_cast<int>(text.size())), 15, 1, fillColour);
    return text;
}

void EditTextField(RecordText text) {
    EnemyRecord& record = Current();
    const std::string old = record.Text(text);
    const std::string edited = EditText(kValueColumn, field + 1, old, kTextRoom, 9);
    // Untouched, the length byte stays as read, even one above the maximum.
    if (edited != old) record.SetText(text, edited);
}

void EditDeath() {
    DeathLines edited = deathLines;
    edited.first = EditText(kDeathColumn, kDeathRow, edited.first, kDeathLineRoom, 7);
    edited.second = EditText(kDeathColumn, kDeathRow + 1, edited.second, kDeathLineRoom, 7);
    // Lines given back as shown leave the text as it was, blanks and all.
    if (edited.first != deathLines.first || edited.second != deathLines.second)
        Current().SetText(F::Death, JoinDeath(edited));
}

void EditNumberField(RecordNumber number) {
    EnemyRecord& record = Current();
    // The 20 blanks before the input in the form's own colours.
    record.SetNumber(number, EditNumber(kValueColumn, field + 1, kLowest, kHighest, record.Number(number), 9, 1));
}

void EditField() {
    if (MousePresent) Mouse::Hide();
    const EnemyField& edited = Field(field);
    switch (edited.kind) {
        case FieldKind::Text:
            EditTextField(edited.text);
            break;
        case FieldKind::Number:
            EditNumberField(edited.number);
            break;
        case FieldKind::Death:
            EditDeath();
            break;
    }
    if (MousePresent) Mouse::Show();
}

// Returns true when the sysop leaves.
bool ActOnKey() {
    const PcKey key = ReadPcKey();
    if (key.extended) {
        switch (key.code) {
            case kScanUp:
                field = Stepped(field, -1, kFieldCount);
                break;
            case kScanDown:
                field = Stepped(field, 1, kFieldCount);
                break;
            case kScanRight:
                enemy = Stepped(enemy, 1, kEnemyCount);
                break;
            case kScanLeft:
                enemy = Stepped(enemy, -1, kEnemyCount);
                break;
            default:
                break;
        }
        return false;
    }
    if (key.code == kKeyEnter) EditField();
    return key.code == kKeyEsc;
}

// The pointer's limits keep it on the seven label rows.
void MouseStep() {
    const MouseEvents seen = Mouse::Step(previousButtons);
    const int row = MouseY / 8;
    if (seen.rowChanged && row >= 1 && row <= kFieldCount) {
        field = row;
        redraw = true;
    }
    if (seen.pressed) {
        redraw = true;
        EditField();
    }
}

}  // namespace

void EnemyEditor::Init() {
    PageFromDisplay();
    table = {};
    EnemyTableLoad load = LoadEnemyTable(EnemyPath());
    ready = load.present;
    if (!ready) {
        MissingFileBox();
        return;
    }
    if (!SaveableOrExplain(EnemyPath(), kEnemyFileName)) {
        ready = false;
        return;
    }
    table = std::move(load.table);
    readFile = std::move(load.file);
    enemy = 1;
    if (MousePresent) {
        Mouse::Show();
        Mouse::SetArea(2, 2, 77, 8);
    }
}

void EnemyEditor::Run() {
    if (!ready) return;
    SetTextWindow(1, 1, 80, Screen::Rows());
    field = 1;
    previousButtons = Mouse::HeldButtons();
    redraw = true;
    bool leave = false;
    while (!leave) {
        if (redraw) {
            Draw();
            redraw = false;
        }
        if (MousePresent) MouseStep();
        if (KeyWaiting()) {
            redraw = true;
            leave = ActOnKey();
        }
    }
}

void EnemyEditor::Done() {
    if (!ready) return;
    if (MayWriteOver(EnemyPath(), readFile, kEnemyFileName)) SaveEnemyTable(EnemyPath(), table);
    table = {};
    readFile = {};
    ready = false;
    if (MousePresent) {
        Mouse::Hide();
        Mouse::SetArea(2, 2, 79, 6);
        Mouse::MoveTo(0, 1);
    }
}
