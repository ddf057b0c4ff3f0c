#include "records/EnemyLayout.h"

#include <array>

#include "console/KeyCodes.h"
#include "formats/enemies/EnemyFormat.h"
#include "records/EnemyOnly.h"

namespace {

using P = FramePiece;
using K = RecordKey;
constexpr Colours kBoxes{9, 1}, kValues{7, 1};

// 0x1B and 0x1A are the arrow glyphs.
constexpr std::string_view kKeyHelp =
    "`%E`7sc `9- `%E`7xit`!, `%\x1B\x1A `9- `%C`7hange `%E`7nemy `%N`7umber`!, "
    "`%E`7nter `9- `%E`7dit `%S`7tat";

constexpr std::array kFramePieces = {
    P::Box(1, 1, 78, 9, kBoxes),
    kDeathLinesBox,
    P::Box(10, 22, 70, 24, kBoxes),
    P::Label(52, 24, kBoxes, " F1 - More Keys "),
    P::CodedText(12, 23, {11, 1}, kKeyHelp),
};

// Text values may take the cells up to the right edge of the box.
constexpr std::array<FieldColumn, 1> kColumns = {{
    {.fields = 7, .firstLabel = {3, 2}, .valueColumn = 16, .valueCells = 62, .pointer = {1, 80}},
}};

// The name stands on a black strip of its own.
constexpr std::array<FieldLook, 2> kLooks = {{
    {.field = "Name", .writer = ValueWriter::CodedForeground, .strip = 62, .colours = Colours{7, 0}},
    {.field = "Death", .draw = DrawDeathLines, .edit = EditDeathLines},
}};

// F1 to F4 are keys the game's own editor leaves free.
constexpr std::array kKeyTable = {
    K::Step(ScanKey(kScanUp), Walk::FieldsRound, -1), K::Step(ScanKey(kScanDown), Walk::FieldsRound, 1),
    K::Step(ScanKey(kScanLeft), Walk::Records, -1),   K::Step(ScanKey(kScanRight), Walk::Records, 1),
    K::Ask(CharKey(kKeyEnter), RecordCommand::Edit),  K::Ask(CharKey(kKeyEsc), RecordCommand::Leave),
    K::Ask(ScanKey(kScanF1), RecordCommand::Help),    K::Ask(ScanKey(kScanF2), RecordCommand::Jump),
    K::Ask(ScanKey(kScanF3), RecordCommand::Find),    K::Ask(ScanKey(kScanF4), RecordCommand::List),
};

constexpr std::array<std::string_view, 7> kKeysBox = {
    "Up, Down    : choose a field",
    "Left, Right : the previous or the next monster",
    "Enter       : edit the field",
    "F2          : go to a monster by number",
    "F3          : find a name (again: the next one)",
    "F4          : all monsters, sorted by a key",
    "Esc         : save and leave",
};

// Widths that fill the 77 cells inside the frame, a blank between columns.
constexpr std::array<ListColumn, 6> kList = {{
    {.column = {"Pos", 3, true, false}},
    {.column = {"Name", 29, false, false, true}, .field = "Name"},
    {.column = {"Strength", 10, true, true}, .field = "Strength"},
    {.column = {"Gold", 10, true, true}, .field = "Gold"},
    {.column = {"Experience", 10, true, true}, .field = "Experience"},
    {.column = {"Hit Points", 10, true, true}, .field = "Hit Points"},
}};

}  // namespace

constinit const RecordLayout kEnemyLayout = {
    .format = &kEnemyFormat,
    .recordWord = "Monster",
    .nameWord = "name",
    .frame = kFramePieces,
    .position = P::Text(67, 8, {11, 1}, "({number}/{count})"),
    .labelCells = 12,
    .labelEnd = "",
    .labels = {15, 1},
    .currentLabel = {15, 9},
    .values = kValues,
    .columns = kColumns,
    .looks = kLooks,
    .numberBlanks = {9, 1},
    .textFill = 9,
    .keys = kKeyTable,
    .keysBox = kKeysBox,
    .list = kList,
    // The pointer stays on the seven label rows.
    .pointerArea = {2, 2, 77, 8},
    .menuLine = 1,
    .menuLineEvenUnopened = false,
    .open = OpenEnemies,
};
