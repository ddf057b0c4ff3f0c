/*
 * Edits the players of PLAYER.DAT in memory on a full-screen form and saves them on leaving. Init
 * loads the table and the file's bytes into the shared editor state and sets ready; Run draws the
 * form, polls mouse and keyboard and carries out the commands; Done clears the state.
 * editor.browse says which slot and field are current, and drawing, editing and the F-key boxes go
 * by it. Whatever changes the form sets redraw, and each redraw also holds the edits.
 */
#include "players/PlayerEditor.h"

#include <algorithm>
#include <string_view>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/PageColourText.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "files/LordDirectory.h"
#include "formats/players/PlayerFile.h"
#include "players/MailViewer.h"
#include "players/PlayerEditorFields.h"
#include "players/PlayerKeys.h"
#include "players/PlayerList.h"
#include "players/PlayerSave.h"
#include "text/NumberText.h"
#include "text/TextHelpers.h"
#include "widgets/AskBox.h"
#include "widgets/NameSearch.h"
#include "widgets/NumberInput.h"
#include "widgets/ProblemBox.h"
#include "widgets/SaveCheck.h"
#include "widgets/TableScreen.h"

namespace {

// Everything the editor keeps from Init to Done.
struct PlayerEditorState {
    // Edits go into these records; the file itself is not written before SavePlayerEdits.
    PlayerTable table;
    // PLAYER.DAT as it was read, to see whether the game changed it meanwhile.
    std::vector<uint8_t> readFile;
    bool ready = false;
    int rows = 25;
    // Asks Run for one fresh drawing; without it the loop would draw on each pass while it waits.
    bool redraw = true;
    uint16_t previousButtons = 0;
    PlayerBrowse browse;
    bool leave = false;
    std::string lastFind;  // F3 offers it again, for the next match
};
PlayerEditorState editor;

// A reference into the table, so a change made through it is already the edit. browse.slot counts
// from 0 and must be a slot the table has.
PlayerRecord& Current() { return editor.table.slots[static_cast<size_t>(editor.browse.slot)]; }

std::string PlayerPath() { return LordFile(kPlayerFileName); }

void ShowPlayer(int slot) {
    const PlayerRecord& record = editor.table.slots[static_cast<size_t>(slot)];
    const auto& fields = EditorFieldTable();
    // The first field is written as coloured text, so it comes before the colours for the plain
    // values are set.
    PageWriteColoured(fields[0].ValueColumn(), fields[0].row, FieldValueText(record, fields[0], editor.table));
    Screen::SetColors(11, 3);
    for (const EditorField& field : fields) {
        // field refers to the table's own entry, so its address is enough to recognise the first
        // one, already drawn above.
        if (&field == fields.data()) continue;
        std::string value = FieldValueText(record, field, editor.table);
        // This value is coloured text as well; the plain colours are set again behind it for the
        // fields that follow.
        if (field.form == ValueForm::Spouse) {
            PageWriteColoured(field.ValueColumn(), field.row, value);
            Screen::SetColors(11, 3);
        } else {
            // Cut to the field's room, so a long value cannot run into what stands to its right.
            // Only the display is cut, not the record.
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
    // Lasts to the end of the method, so the pointer stays out of the way while a value is typed.
    const HiddenPointer hidden;
    const EditorField& field = EditorFieldAt(editor.browse.field);
    PlayerRecord& record = Current();
    switch (field.edit) {
        case EditKind::Text:
            record.SetText(field.text, EditText(field, record.Text(field.text)));
            break;
        case EditKind::Number:
            // The lower bound belongs to the field alone, but NumberHigh also gets the record, so
            // the upper one can differ from player to player.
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
}

void DrawFrame() {
    Screen::SetColors(11, 3);
    FramedBox(1, 1, 80, editor.rows, " Player Editor ");
    Screen::SetColors(9, 1);
    FramedBox(1, editor.rows - 3, 80, editor.rows, " Miscellaneous Keys And Their Uses ");
    Screen::SetColors(7, 1);
    // With 25 rows the lower box takes rows 22 to 25, and its text goes on rows 24 and 23.
    const int help = editor.rows - 1;
    PageWrite(3, help, "*    : New Day");
    PageWrite(22, help, "Del  : Delete");
    PageWrite(41, help, "+    : Next User");
    PageWrite(60, help, "-    : Previous User");
    PageWrite(3, help - 1, "F1   : All Keys");
    PageWrite(22, help - 1, "F2/F3: Number/Name");
    PageWrite(41, help - 1, "F4   : List Users");
    PageWrite(60, help - 1, "F5   : User's Mail");
    Screen::SetColors(15, 3);
    for (const EditorField& field : EditorFieldTable()) PageWrite(field.column, field.row, field.label);
    // The current label is drawn a second time in other colours, so this must follow the loop that
    // draws them all.
    const EditorField& current = EditorFieldAt(editor.browse.field);
    Screen::SetColors(15, 1);
    PageWrite(current.column, current.row, current.label);
    Screen::SetColors(7, 0);
    // Blank strips in columns 17 to 38 and 55 to 76. Values are written after DrawFrame; the other
    // way round these would wipe them.
    PageWrite(17, 2, RepeatChar(22, ' '));
    PageWrite(55, 11, RepeatChar(22, ' '));
}

// Which player this is, on the top frame's right: jumps and the list go by it.
void DrawPosition() {
    const std::string text =
        " Player " + NumberText(editor.browse.slot + 1) + " of " + NumberText(editor.browse.lastSlot + 1) + " ";
    Screen::SetColors(11, 3);
    // Placed by its length so that it ends at column 76: " Player 7 of 150 " has 17 characters and
    // starts at column 60.
    FrameLabel(77 - static_cast<int>(text.size()), 1, text);
}

void Redraw() {
    DrawFrame();
    DrawPosition();
    PlayerRecord& record = Current();
    // This changes the record and not just the display: a player who has been shown has the real
    // name in capitals in the table that is saved. It comes before ShowPlayer so the form shows
    // the same text.
    record.SetText(PlayerFields::RealName, UpperText(record.Text(PlayerFields::RealName)));
    ShowPlayer(editor.browse.slot);
    // The steps above draw in the off-screen page, so the pointer needs hiding only while the page
    // goes to the display.
    const HiddenPointer hidden;
    PageShow();
}

void DeleteDialog() {
    Screen::SetColors(10, 2);
    FramedBox(28, 11, 52, 13);
    Screen::SetColors(15, 2);
    PageWriteCentred(40, 12, "Confirm Delete (y/N)");
    PageShow();
    const PcKey answer = ReadPcKey();
    // An extended key can have the same code as a letter, so the flag is tested too. Any key but Y
    // or y keeps the player.
    if (!answer.extended && (answer.code == 'Y' || answer.code == 'y')) DeletePlayer(editor.table, editor.browse.slot);
}

void KeysBox() {
    TellInBox(" Player Editor Keys ", {
                                          "Arrows : choose a field    Enter : edit it",
                                          "+ or - : the next or the previous player",
                                          "* or 8 : New Day           Del   : delete",
                                          "F2     : go to a player by number",
                                          "F3     : find a Handle (again: the next one)",
                                          "F4     : all players, sorted by a key",
                                          "F5     : the player's waiting mail",
                                          "Esc    : save and leave",
                                      });
}

void JumpToNumber() {
    const int count = editor.browse.lastSlot + 1;
    const std::string range = "1-" + NumberText(count);
    // The field is as wide as the highest number: 2 digits for 40 players.
    const auto typed =
        AskInBox(" Go To Player ", "Player number (" + range + "): ", "", static_cast<int>(NumberText(count).size()));
    if (!typed || typed->empty()) return;
    // A number out of range goes to the nearer end: of 40 players, 0 gives slot 0 and 99 gives
    // slot 39.
    editor.browse.slot = ClampNumber(NumberValue(*typed), 1, count) - 1;
}

// Has one entry for each slot and skips none, so a position found in it is a slot number as it
// stands.
std::vector<std::string> Handles() {
    std::vector<std::string> handles;
    for (const PlayerRecord& record : editor.table.slots) handles.push_back(record.Text(PlayerFields::Handle));
    return handles;
}

void FindHandle() {
    const auto typed = AskInBox(" Find Player ", "Handle holds: ", editor.lastFind, PlayerFields::Handle.maxLength);
    if (!typed || typed->empty()) return;
    editor.lastFind = *typed;
    const int found = NextNameWith(Handles(), editor.browse.slot, *typed);
    if (found < 0)
        TellInBox(" Find Player ", {"No Handle holds \"" + *typed + "\"."});
    else
        editor.browse.slot = found;
}

void ListPlayers() {
    // The answer is used directly as a slot, so it must be the row's place in PlayerListRows, not
    // its place on the screen after sorting.
    const auto chosen =
        ChooseFromTable(" All Players ", PlayerListColumns(), PlayerListRows(editor.table), editor.browse.slot);
    if (chosen) editor.browse.slot = *chosen;
}

// The boxes and screens of F1 to F5, keys only.
void Consult(PlayerCommand command) {
    const HiddenPointer hidden;
    switch (command) {
        case PlayerCommand::Help:
            KeysBox();
            break;
        case PlayerCommand::Jump:
            JumpToNumber();
            break;
        case PlayerCommand::Find:
            FindHandle();
            break;
        case PlayerCommand::List:
            ListPlayers();
            break;
        case PlayerCommand::Mail:
            // Until the editor saves, slot n is still player n of the file: mail<n>.dat.
            ShowMail(editor.browse.slot, Current().Text(PlayerFields::Handle));
            break;
        default:
            break;
    }
}

void ActOnKey() {
    // No case below moves between fields or players; those keys have already changed browse in
    // this call and need only the redraw that Run asks for.
    const PlayerCommand command = ActOnPlayerKey(editor.browse, ReadPcKey());
    switch (command) {
        case PlayerCommand::Edit:
            EditField();
            break;
        case PlayerCommand::Delete:
            DeleteDialog();
            break;
        case PlayerCommand::NewDay:
            NewDay(Current());
            break;
        case PlayerCommand::Leave:
            editor.leave = true;
            break;
        case PlayerCommand::Help:
        case PlayerCommand::Jump:
        case PlayerCommand::Find:
        case PlayerCommand::List:
        case PlayerCommand::Mail:
            Consult(command);
            break;
        case PlayerCommand::None:
            break;
    }
}

void MouseStep() {
    const MouseEvents seen = Mouse::Step(editor.previousButtons);
    // A text cell is 8 mouse units each way: MouseY 40 and MouseX 320 give r 5 and c 40, which
    // picks field 25.
    int r = MouseY / 8;
    int c = MouseX / 8;
    // The left half gives fields 1 to 20 and the right half 21 to 39, as its row 20 has none.
    // Acting only on a new row lets a resting pointer leave the arrow keys' choice alone.
    if (r >= 1 && r <= 20 && seen.rowChanged) {
        if (c >= 1 && c <= 39)
            editor.browse.field = r;
        else if (c >= 40 && c <= 79 && r <= 19)
            editor.browse.field = r + 20;
        editor.redraw = true;
    }
    // Comes after the choice above, so a press in the same step edits the field just reached.
    if (seen.pressed) {
        EditField();
        editor.redraw = true;
    }
}

}  // namespace

void PlayerEditor::Init() {
    editor = {};
    editor.rows = Screen::Rows();
    PlayerTableLoad load = LoadPlayerTable(PlayerPath());
    // A file that loads but has no slots is not ready either, since Current needs a record to
    // refer to.
    editor.ready = load.outcome == PlayerTableLoad::Outcome::Loaded && !load.table.slots.empty();
    if (load.outcome == PlayerTableLoad::Outcome::TooManyPlayers) {
        ProblemBox(std::string(kPlayerFileName) + " holds " + NumberText(load.livePlayers) + " players, more than the",
                   NumberText(kPlayerTableSlots) + " this editor can take. Nothing was changed.");
    } else if (!editor.ready) {
        // Also for a file whose records are all deleted: there is no one to show.
        ProblemBox("Sorry, you cannot run a player editor when there", "are not any payers to edit!");
    } else if (!SaveableOrExplain(PlayerPath(), kPlayerFileName)) {
        // Found out before any editing, so the sysop does not type changes that could not be
        // saved.
        editor.ready = false;
    } else {
        editor.table = std::move(load.table);
        editor.readFile = std::move(load.file);
        // With 25 rows the pointer keeps to rows 2 to 21, inside the frame and above the lower
        // box.
        if (MousePresent) Mouse::SetArea(2, 2, 79, editor.rows - 4);
    }
}

void PlayerEditor::Run() {
    // Comes before the test of ready; Done hides the pointer in either case.
    if (MousePresent) Mouse::Show();
    if (!editor.ready) return;
    SetTextWindow(1, 1, 80, editor.rows);
    editor.browse = {1, 0, editor.table.LastUsedSlot()};
    // A button still held from the menu counts as already seen, so it does not open a field at
    // once.
    editor.previousButtons = Mouse::HeldButtons();
    // Comes round again only when saving gives BackToTool. The table still has the edits then, and
    // leave and redraw are set anew so that editing goes on where it was.
    do {
        editor.leave = false;
        editor.redraw = true;
        while (!editor.leave) {
            if (editor.redraw) {
                Redraw();
                editor.redraw = false;
                // Once for each redraw is enough, as every key and every mouse press asks for one.
                HoldPlayerEdits(state_, editor.table, editor.readFile);
            }
            if (MousePresent) MouseStep();
            // ReadPcKey waits for a key, so it is called only when one is there; otherwise the
            // mouse would not be followed.
            if (KeyWaiting()) {
                ActOnKey();
                editor.redraw = true;
            }
        }
    } while (SavePlayerEdits(state_, editor.table, editor.readFile) == SaveOutcome::BackToTool);
}

// The main menu gives the pointer its area back; it goes to the editor's line.
void PlayerEditor::Done() {
    // Drops the table and the file's bytes, so it must come after Run has saved or given up the
    // edits.
    editor = {};
    if (MousePresent) {
        Mouse::Hide();
        Mouse::MoveTo(0, 0);
    }
}
