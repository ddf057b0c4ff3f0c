/*
 * Describes the player editor's screen, keys and list as constant tables, gathered in
 * kPlayerLayout for the shared record editor to read. Drawing takes the frame, columns and looks
 * from it, key handling takes kKeyTable, and the F1 box takes kKeysBox. Looks and list columns
 * name their field by its text, so a field renamed in the format has to be renamed here too. What
 * is special to players, such as a spouse's name or New Day, is reached through function pointers
 * in the tables.
 */
#include "records/PlayerLayout.h"

#include <array>

#include "console/KeyCodes.h"
#include "formats/players/PlayerFormat.h"
#include "formats/players/PlayerMailMoves.h"
#include "records/FieldValues.h"
#include "records/PlayerOnly.h"

namespace {

using P = FramePiece;
using K = RecordKey;
// Foreground first, then background. The position label in kPlayerLayout uses kFrame as well, so
// that it blends into the top edge of the frame.
constexpr Colours kFrame{11, 3}, kKeys{9, 1}, kKeyText{7, 1};

// Pieces are drawn in this order, so the keys box lands over the bottom of the big frame.
// FromBottom counts up from the last row: on 25 rows the keys box spans rows 22 to 25, with its
// texts on 23 and 24. The texts bind no keys; a changed key must be changed here, in kKeyTable and
// in kKeysBox.
constexpr std::array kFramePieces = {
    P::Box(1, 1, 80, FromBottom(0), kFrame, " Player Editor "),
    P::Box(1, FromBottom(3), 80, FromBottom(0), kKeys, " Miscellaneous Keys And Their Uses "),
    P::Text(3, FromBottom(1), kKeyText, "*    : New Day"),
    P::Text(22, FromBottom(1), kKeyText, "Del  : Delete"),
    P::Text(41, FromBottom(1), kKeyText, "+    : Next User"),
    P::Text(60, FromBottom(1), kKeyText, "-    : Previous User"),
    P::Text(3, FromBottom(2), kKeyText, "F1   : All Keys"),
    P::Text(22, FromBottom(2), kKeyText, "F2/F3: Number/Name"),
    P::Text(41, FromBottom(2), kKeyText, "F4   : List Users"),
    P::Text(60, FromBottom(2), kKeyText, "F5   : User's Mail"),
};

// A value may take the cells up to the other column's labels, or up to the frame.
constexpr std::array<FieldColumn, 2> kColumns = {{
    {.fields = 20, .firstLabel = {2, 2}, .valueColumn = 18, .valueCells = 22, .pointer = {2, 40}},
    {.fields = 19, .firstLabel = {40, 2}, .valueColumn = 56, .valueCells = 24, .pointer = {41, 80}},
}};

// Numbers are grouped, toggles and classes read as their words, unless said
// here. A Handle starts in its strip's colours, a spouse in the values'.
constexpr std::array<FieldLook, 14> kLooks = {{
    {.field = "Handle", .writer = ValueWriter::Coded, .strip = 22, .colours = Colours{7, 0}},
    {.field = "Real Name", .text = ProperCaseText},
    {.field = "Weapon Num", .text = PlainValue},
    {.field = "Bank Gold", .text = MoneyValue},
    {.field = "Pocket Gold", .text = MoneyValue},
    {.field = "Armour Num", .text = PlainValue},
    {.field = "Married To", .text = SpouseName, .writer = ValueWriter::Coded, .strip = 22},
    {.field = "DN Skill", .text = SkillValue},
    {.field = "Magic Skill", .text = SkillValue},
    {.field = "Theif Skill", .text = SkillValue},
    {.field = "DN Left", .text = PlainValue},
    {.field = "Magic Left", .text = PlainValue},
    {.field = "Theif Left", .text = PlainValue},
    {.field = "Play Kills", .text = PlainValue},
}};

// F1 to F5 are keys the game's own editor leaves free.
constexpr std::array kKeyTable = {
    K::Step(ScanKey(kScanUp), Walk::Fields, -1),
    K::Step(ScanKey(kScanDown), Walk::Fields, 1),
    K::Step(ScanKey(kScanLeft), Walk::FieldsAcross, -1),
    K::Step(ScanKey(kScanRight), Walk::FieldsAcross, 1),
    K::Step(CharKey('-'), Walk::Records, -1),
    K::Step(CharKey('+'), Walk::Records, 1),
    K::Ask(CharKey(kKeyEnter), RecordCommand::Edit),
    K::Ask(CharKey(kKeyEsc), RecordCommand::Leave),
    K::Ask(ScanKey(kScanF1), RecordCommand::Help),
    K::Ask(ScanKey(kScanF2), RecordCommand::Jump),
    K::Ask(ScanKey(kScanF3), RecordCommand::Find),
    K::Ask(ScanKey(kScanF4), RecordCommand::List),
    K::Own(ScanKey(kScanF5), ShowMailOf),
    K::Own(ScanKey(kScanDel), AskToDelete),
    K::Own(CharKey('*'), NewDayFor),
    K::Own(CharKey('8'), NewDayFor),
};

// The lines of the F1 box, shown in this order. They are plain text and nothing checks them
// against kKeyTable, so the two are kept in step by hand.
constexpr std::array<std::string_view, 8> kKeysBox = {
    "Arrows : choose a field    Enter : edit it",   "+ or - : the next or the previous player",
    "* or 8 : New Day           Del   : delete",    "F2     : go to a player by number",
    "F3     : find a Handle (again: the next one)", "F4     : all players, sorted by a key",
    "F5     : the player's waiting mail",           "Esc    : save and leave",
};

// Widths that fill the 77 cells inside the frame, a blank between columns.
constexpr std::array<ListColumn, 8> kList = {{
    {.column = {"Pos", 3, true, false}},
    {.column = {"Handle", 20, false, false, true}, .field = "Handle"},
    {.column = {"Lv", 3, true, true}, .field = "Level"},
    {.column = {"Experience", 10, true, true}, .field = "Experience"},
    {.column = {"Gold", 10, true, true}, .field = "Pocket Gold"},
    {.column = {"Bank", 10, true, true}, .field = "Bank Gold"},
    {.column = {"Alive", 5, true, true}, .own = AliveCell},
    {.column = {"Married", 9, false, false}, .own = MarriedCell},
}};

}  // namespace

// The pointer area stops at FromBottom(4), one row above the keys box: rows 2 to 21 on a 25-row
// screen. With menuLineEvenUnopened the editor shows the pointer, and at the end puts it on
// menuLine, even when OpenPlayers gave no file. A mail file is named by its player's position, so
// a save that closes up deleted players has to move mail too, which is why replaceMovingPositions
// is set.
constinit const RecordLayout kPlayerLayout = {
    .format = &kPlayerFormat,
    .recordWord = "Player",
    .nameWord = "Handle",
    .frame = kFramePieces,
    // Which player this is, on the top frame's right: jumps and the list go by it.
    .position = P::Label(78, 1, kFrame, " Player {number} of {count} ", true),
    .labelCells = 15,
    .labelEnd = " : ",
    .labels = {15, 3},
    .currentLabel = {15, 1},
    .values = {11, 3},
    .columns = kColumns,
    .looks = kLooks,
    .numberBlanks = {11, 3},
    .textFill = 7,
    .keys = kKeyTable,
    .keysBox = kKeysBox,
    .list = kList,
    .pointerArea = {2, 2, 79, FromBottom(4)},
    .menuLine = 0,
    .menuLineEvenUnopened = true,
    .open = OpenPlayers,
    .replaceMovingPositions = ReplacePlayersMovingMail,
};
