#pragma once
// What the screens of the game's other data (the shops, the masters) share:
// a frame over the whole screen with the keys at its foot, and the monster
// editor's keys with PgUp and PgDn and + and - besides.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/KeyCodes.h"
#include "records/RecordLayout.h"

inline constexpr std::array kDataKeyTable = {
    RecordKey::Step(ScanKey(kScanUp), Walk::FieldsRound, -1), RecordKey::Step(ScanKey(kScanDown), Walk::FieldsRound, 1),
    RecordKey::Step(ScanKey(kScanLeft), Walk::Records, -1),   RecordKey::Step(ScanKey(kScanRight), Walk::Records, 1),
    RecordKey::Step(ScanKey(kScanPgUp), Walk::Records, -1),   RecordKey::Step(ScanKey(kScanPgDn), Walk::Records, 1),
    RecordKey::Step(CharKey('-'), Walk::Records, -1),         RecordKey::Step(CharKey('+'), Walk::Records, 1),
    RecordKey::Ask(CharKey(kKeyEnter), RecordCommand::Edit),  RecordKey::Ask(CharKey(kKeyEsc), RecordCommand::Leave),
    RecordKey::Ask(ScanKey(kScanF1), RecordCommand::Help),    RecordKey::Ask(ScanKey(kScanF2), RecordCommand::Jump),
    RecordKey::Ask(ScanKey(kScanF3), RecordCommand::Find),    RecordKey::Ask(ScanKey(kScanF4), RecordCommand::List),
};

// 0x1B and 0x1A are the arrow glyphs.
inline constexpr std::string_view kDataKeyHelp =
    "`%E`7sc `9- `%E`7xit`!, `%\x1B\x1A `7or `%PgUp PgDn `9- `%N`7umber`!, `%E`7nter `9- `%E`7dit";

inline constexpr std::array<std::string_view, 7> kDataKeysBox = {
    "Up, Down         : choose a field",
    "Left, Right, +, -: the previous or the next",
    "PgUp, PgDn       : the same",
    "Enter            : edit the field",
    "F2, F3           : go to a number, find a name",
    "F4               : all of them, sorted by a key",
    "Esc              : save and leave",
};

inline constexpr Colours kDataBoxes{9, 1}, kDataValues{7, 1};

// The frame titled, the keys' box at its foot, and more pieces of a screen's own.
template <size_t N = 0>
constexpr std::array<FramePiece, N + 4> DataFrame(std::string_view title, std::array<FramePiece, N> more = {}) {
    std::array<FramePiece, N + 4> pieces = {
        FramePiece::Box(1, 1, 80, FromBottom(0), kDataBoxes, title),
        FramePiece::Box(10, FromBottom(4), 70, FromBottom(2), kDataBoxes),
        FramePiece::Label(52, FromBottom(2), kDataBoxes, " F1 - More Keys "),
        FramePiece::CodedText(12, FromBottom(3), {11, 1}, kDataKeyHelp),
    };
    for (size_t i = 0; i < N; ++i) pieces[4 + i] = more[i];
    return pieces;
}

// The main menu's line of these editors, from 0.
inline constexpr int kDataMenuLine = 4;

// What one of these screens has of its own.
struct DataScreen {
    const RecordFormat* format;
    std::string_view recordWord;
    std::span<const FramePiece> frame;
    // Which record is shown, on the top frame's right: " Weapon {number} of {count} ".
    std::string_view position;
    int labelCells;
    const FieldColumn* column;  // the one column of fields
    std::span<const FieldLook> looks;
    std::span<const ListColumn> list;
    std::optional<OpenedFile> (*open)(const std::string& path);
};

// The screen's layout: the rest as every one of these has it, the pointer on the field rows.
constexpr RecordLayout DataLayout(const DataScreen& screen) {
    const ScreenCell first = screen.column->firstLabel;
    return {
        .format = screen.format,
        .recordWord = screen.recordWord,
        .nameWord = "name",
        .frame = screen.frame,
        .position = FramePiece::Label(78, 1, kDataBoxes, screen.position, true),
        .labelCells = screen.labelCells,
        .labelEnd = "",
        .labels = {15, 1},
        .currentLabel = {15, 9},
        .values = kDataValues,
        .columns = {screen.column, 1},
        .looks = screen.looks,
        .numberBlanks = {9, 1},
        .textFill = 9,
        .keys = kDataKeyTable,
        .keysBox = kDataKeysBox,
        .list = screen.list,
        .pointerArea = {2, first.row, 79, first.row + screen.column->fields - 1},
        .menuLine = kDataMenuLine,
        .menuLineEvenUnopened = false,
        .open = screen.open,
    };
}
