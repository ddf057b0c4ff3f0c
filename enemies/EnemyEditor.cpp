/*
 * A full-screen editor that shows one enemy record at a time and changes it in memory. Init loads
 * the table and sets ready, without which Run and Done return at once. Run draws when asked to,
 * polls mouse and keyboard, and saves when the sysop leaves; if the save sends the sysop back, the
 * same loop starts again with the edits intact. All the functions share the one editor state,
 * whose browse position says which record and which field are meant.
 */
#include "enemies/EnemyEditor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/PageColourText.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "enemies/EnemyEditorFields.h"
#include "enemies/EnemyKeys.h"
#include "enemies/EnemyList.h"
#include "enemies/EnemySave.h"
#include "files/LordDirectory.h"
#include "formats/enemies/DeathLines.h"
#include "formats/enemies/EnemyFile.h"
#include "text/NumberText.h"
#include "widgets/AskBox.h"
#include "widgets/NameSearch.h"
#include "widgets/NumberInput.h"
#include "widgets/SaveCheck.h"
#include "widgets/TableScreen.h"

namespace {

namespace F = EnemyFields;

constexpr int kDeathColumn = 15;
constexpr int kDeathRow = 14;
// Cells up to the right edge of each box: a longer text never runs over it.
constexpr int kTextCells = 78 - kEnemyValueColumn;
// Columns 15 to 66, 52 cells, with the box's right edge in column 67.
constexpr int kDeathCells = 67 - kDeathColumn;

// 0x1B and 0x1A are the arrow glyphs.
constexpr std::string_view kKeyHelp =
    "`%E`7sc `9- `%E`7xit`!, `%\x1B\x1A `9- `%C`7hange `%E`7nemy `%N`7umber`!, "
    "`%E`7nter `9- `%E`7dit `%S`7tat";

// Everything the editor keeps from Init to Done.
struct EnemyEditorState {
    EnemyTable table;
    // LENEMY.DAT as it was read, to see whether another program changed it meanwhile.
    std::vector<uint8_t> readFile;
    // False until the table is loaded and its file found fit to be saved.
    bool ready = false;
    // Set by whatever may have changed the page, boxes drawn over it included; Run then draws
    // everything anew.
    bool redraw = true;
    uint16_t previousButtons = 0;
    EnemyBrowse browse;
    DeathLines deathLines;
    std::string lastFind;  // F3 offers it again, for the next match
};
EnemyEditorState editor;

std::string EnemyPath() { return LordFile(kEnemyFileName); }

// Enemies are numbered from 1 and records from 0. The table must be loaded and browse.enemy within
// it, as nothing is checked here.
EnemyRecord& Current() { return editor.table.records[static_cast<size_t>(editor.browse.enemy - 1)]; }

void MissingFileBox() {
    Screen::SetColors(13, 5);
    FramedBox(10, 10, 70, 13, " Error ");
    Screen::SetColors(15, 5);
    PageWriteCentred(40, 11, "Must have LENEMY.DAT in current dir");
    PageWriteCentred(40, 12, "Press any key.");
    PageShow();
    ReadPcKey();
}

// Shows the current record's values and splits its death text into editor.deathLines, which
// EditDeath later starts from.
void ShowEnemy() {
    const EnemyRecord& record = Current();
    Screen::SetColor(7);
    // The 62 blanks cover columns 15 to 76, so nothing of a longer name drawn before stays behind
    // the new one.
    PageWrite(15, 2, RepeatChar(62, ' '));
    MoveCursor(kEnemyValueColumn, 2);
    PageWriteColouredAtCursor(record.Text(F::Name));
    Screen::SetColors(7, 1);
    PageWrite(kEnemyValueColumn, 3, GroupedNumber(record.Number(F::Strength)));
    PageWrite(kEnemyValueColumn, 4, GroupedNumber(record.Number(F::Gold)));
    PageWrite(kEnemyValueColumn, 5, record.Text(F::Weapon));
    PageWrite(kEnemyValueColumn, 6, GroupedNumber(record.Number(F::Experience)));
    PageWrite(kEnemyValueColumn, 7, GroupedNumber(record.Number(F::HitPoints)));
    editor.deathLines = SplitDeath(record.Text(F::Death));
    for (int line = 0; line < 2; ++line) {
        const std::string& text = line == 0 ? editor.deathLines.first : editor.deathLines.second;
        // Cut for display only: deathLines keeps the whole text, so editing does not lose what
        // runs past the box.
        PageWrite(kDeathColumn, kDeathRow + line, std::string_view(text).substr(0, kDeathCells));
    }
}

void Draw() {
    Screen::SetColors(9, 1);
    FramedBox(1, 1, 78, 9);
    FramedBox(13, 13, 67, 16);
    FramedBox(10, 22, 70, 24);
    FrameLabel(52, 24, " F1 - More Keys ");
    Screen::SetColors(15, 1);
    // Field n stands on row n + 1, below the frame's top line. The editing functions and the mouse
    // rely on the same offset.
    for (int n = 1; n <= kEnemyFieldCount; ++n) PageWrite(3, n + 1, EnemyFieldAt(n).label);
    Screen::SetColors(15, 9);
    const int field = editor.browse.field;
    // The chosen field's label is written a second time over the first, now in the highlight
    // colours.
    PageWrite(3, field + 1, EnemyFieldAt(field).label);
    Screen::SetColors(11, 1);
    PageWrite(67, 8, "(" + NumberText(editor.browse.enemy) + "/" + NumberText(kEnemyCount) + ")");
    MoveCursor(12, 23);
    PageWriteColouredAtCursor(kKeyHelp);
    const HiddenPointer hidden;
    ShowEnemy();
    PageShow();
}

// A text longer than its room (a second death line can be) opens in a field
// as long as itself, so it is kept whole; past cells it scrolls.
std::string EditText(int column, int row, std::string text, int room, int cells, int fillColour) {
    MoveCursor(column, row);
    // With a room of 60 and 52 cells, a text of 70 characters gets a field of length 70 that shows
    // 52 at a time; a text of 10 gets length 60.
    const int length = std::max(room, static_cast<int>(text.size()));
    Screen::InputField(text, ' ', '\xB1', length, 15, 1, fillColour, std::min(length, cells));
    return text;
}

void EditTextField(RecordText text) {
    EnemyRecord& record = Current();
    const std::string old = record.Text(text);
    const std::string edited = EditText(kEnemyValueColumn, editor.browse.field + 1, old, kEnemyTextRoom, kTextCells, 9);
    // Untouched, the length byte stays as read, even one above the maximum.
    if (edited != old) record.SetText(text, edited);
}

void EditDeath() {
    const DeathLines& shown = editor.deathLines;
    // Edited as a copy, so the lines as shown remain to compare with afterwards.
    DeathLines edited = shown;
    edited.first = EditText(kDeathColumn, kDeathRow, edited.first, kDeathLineRoom, kDeathCells, 7);
    edited.second = EditText(kDeathColumn, kDeathRow + 1, edited.second, kDeathLineRoom, kDeathCells, 7);
    // Lines given back as shown leave the text as it was, blanks and all.
    if (edited.first != shown.first || edited.second != shown.second) Current().SetText(F::Death, JoinDeath(edited));
}

// The old value and both limits go to EditNumber, and what comes back is stored without a
// comparison, unlike the text fields.
void EditNumberField(RecordNumber number) {
    EnemyRecord& record = Current();
    // The 20 blanks before the input in the form's own colours.
    record.SetNumber(number, EditNumber(kEnemyValueColumn, editor.browse.field + 1, kEnemyNumberLow, kEnemyNumberHigh,
                                        record.Number(number), 9, 1));
}

// The kind in the field's description picks the editor, so a new kind needs a case here.
void EditField() {
    const HiddenPointer hidden;
    const EnemyField& edited = EnemyFieldAt(editor.browse.field);
    switch (edited.kind) {
        case EnemyFieldKind::Text:
            EditTextField(edited.text);
            break;
        case EnemyFieldKind::Number:
            EditNumberField(edited.number);
            break;
        case EnemyFieldKind::Death:
            EditDeath();
            break;
    }
}

void KeysBox() {
    TellInBox(" Monster Editor Keys ", {
                                           "Up, Down    : choose a field",
                                           "Left, Right : the previous or the next monster",
                                           "Enter       : edit the field",
                                           "F2          : go to a monster by number",
                                           "F3          : find a name (again: the next one)",
                                           "F4          : all monsters, sorted by a key",
                                           "Esc         : save and leave",
                                       });
}

void JumpToNumber() {
    const auto typed = AskInBox(" Go To Monster ", "Monster number (1-" + NumberText(kEnemyCount) + "): ", "", 3);
    // 0 goes to the first monster and a number above kEnemyCount to the last. Leaving the box or
    // an empty answer keeps the present one.
    if (typed && !typed->empty()) editor.browse.enemy = ClampNumber(NumberValue(*typed), 1, kEnemyCount);
}

void FindName() {
    const auto typed = AskInBox(" Find Monster ", "Name holds: ", editor.lastFind, 30);
    if (!typed || typed->empty()) return;
    // Kept before the search, so a text that matched nothing is offered again for correction.
    editor.lastFind = *typed;
    std::vector<std::string> names;
    for (const EnemyRecord& record : editor.table.records) names.push_back(record.Text(F::Name));
    // The names stand in record order, so positions are the enemy's number less 1. The search is
    // given the present monster's position, and a negative result means no match.
    const int found = NextNameWith(names, editor.browse.enemy - 1, *typed);
    if (found < 0)
        TellInBox(" Find Monster ", {"No name holds \"" + *typed + "\"."});
    else
        editor.browse.enemy = found + 1;
}

void ListMonsters() {
    const auto chosen =
        ChooseFromTable(" All Monsters ", EnemyListColumns(), EnemyListRows(editor.table), editor.browse.enemy - 1);
    // The chosen row counts from 0 and is taken as the record's position, so the rows must be
    // handed over in table order, whatever order they are shown in.
    if (chosen) editor.browse.enemy = *chosen + 1;
}

// Returns true when the sysop leaves.
bool ActOnKey() {
    // The browse position goes in along with the key. Moving to another field or monster has no
    // command of its own below; Run has already asked for the redraw that shows it.
    const EnemyCommand command = ActOnEnemyKey(editor.browse, ReadPcKey());
    const HiddenPointer hidden;
    switch (command) {
        case EnemyCommand::Edit:
            EditField();
            return false;
        case EnemyCommand::Leave:
            return true;
        case EnemyCommand::Help:
            KeysBox();
            return false;
        case EnemyCommand::Jump:
            JumpToNumber();
            return false;
        case EnemyCommand::Find:
            FindName();
            return false;
        case EnemyCommand::List:
            ListMonsters();
            return false;
        case EnemyCommand::None:
            return false;
    }
    return false;
}

// The pointer's limits keep it on the seven label rows.
void MouseStep() {
    // previousButtons is handed over on each pass, so that a press can be told from a button still
    // held down.
    const MouseEvents seen = Mouse::Step(editor.previousButtons);
    // Eight units of MouseY make one text row, counted from 0: 24 gives row 3, which is field 3,
    // whose label stands on screen row 4.
    const int row = MouseY / 8;
    // Only a change of row moves the choice; otherwise a resting pointer would undo each choice
    // made with the arrow keys.
    if (seen.rowChanged && row >= 1 && row <= kEnemyFieldCount) {
        editor.browse.field = row;
        editor.redraw = true;
    }
    if (seen.pressed) {
        // Asked for before the edit, so the next pass of Run draws the new value and holds the
        // edits.
        editor.redraw = true;
        EditField();
    }
}

}  // namespace

void EnemyEditor::Init() {
    PageFromDisplay();
    // Clears what an earlier visit left, ready included, before anything is loaded.
    editor = {};
    EnemyTableLoad load = LoadEnemyTable(EnemyPath());
    editor.ready = load.present;
    if (!editor.ready) {
        MissingFileBox();
        return;
    }
    // Asked before any editing, so the sysop does not change monsters that could not be saved
    // afterwards. With ready false again, Run and Done do nothing.
    if (!SaveableOrExplain(EnemyPath(), kEnemyFileName)) {
        editor.ready = false;
        return;
    }
    editor.table = std::move(load.table);
    editor.readFile = std::move(load.file);
    // Reached only when the editor will run, so the early returns above leave the pointer's area
    // alone.
    if (MousePresent) {
        Mouse::Show();
        Mouse::SetArea(2, 2, 77, 8);
    }
}

void EnemyEditor::Run() {
    if (!editor.ready) return;
    SetTextWindow(1, 1, 80, Screen::Rows());
    editor.browse.field = 1;
    // A button still held from before counts as already down and does not open a field at once.
    editor.previousButtons = Mouse::HeldButtons();
    // One round lasts until the sysop leaves and the save is asked about. BackToTool starts
    // another with table and browse position as they were; any other outcome ends Run.
    do {
        editor.redraw = true;
        bool leave = false;
        while (!leave) {
            if (editor.redraw) {
                Draw();
                editor.redraw = false;
                // Each key and click asks for a redraw, so this runs again after an edit, before
                // the next input is taken.
                HoldEnemyEdits(state_, editor.table, editor.readFile);
            }
            if (MousePresent) MouseStep();
            if (KeyWaiting()) {
                // Set before the key is acted on, because even a command that changes no record
                // may have drawn a box over the page.
                editor.redraw = true;
                leave = ActOnKey();
            }
        }
    } while (SaveEnemyEdits(state_, editor.table, editor.readFile) == SaveOutcome::BackToTool);
}

// The main menu gives the pointer its area back; it goes to the editor's line.
void EnemyEditor::Done() {
    if (!editor.ready) return;
    // Drops the table and clears ready, so Run does nothing more until Init has loaded again.
    editor = {};
    if (MousePresent) {
        Mouse::Hide();
        Mouse::MoveTo(0, 1);
    }
}
