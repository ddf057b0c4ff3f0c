#include "records/MasterLayout.h"

#include <array>

#include "formats/masters/MasterFormat.h"
#include "records/DataScreens.h"
#include "records/RecordFileOpen.h"

namespace {

using P = FramePiece;

// What the five small numbers are is our reading of the file.
constexpr std::array kFramePieces =
    DataFrame<1>(" Masters (TRAINERS.DAT) ",
                 {P::Text(3, 15, {7, 1}, "Strength to Gives Defence: the names are our reading of the file")});

constexpr FieldColumn kColumn = {
    .fields = 11, .firstLabel = {3, 3}, .valueColumn = 22, .valueCells = 57, .pointer = {1, 80}};

// The texts stand on black strips, their colour codes drawn as the game draws them.
constexpr FieldLook Coded(std::string_view field) {
    return {.field = field, .writer = ValueWriter::Marked, .strip = 57, .colours = Colours{7, 0}};
}
constexpr std::array<FieldLook, 5> kLooks = {{
    Coded("Name"),
    Coded("Weapon"),
    Coded("Beaten"),
    Coded("Advice 1"),
    Coded("Advice 2"),
}};

// Widths that fill the 77 cells inside the frame, a blank between columns.
constexpr std::array<ListColumn, 6> kList = {{
    {.column = {"Lv", 2, true, false}},
    {.column = {"Name", 22, false, false, true}, .field = "Name"},
    {.column = {"Weapon", 20, false, false, true}, .field = "Weapon"},
    {.column = {"Strength", 8, true, true}, .field = "Strength"},
    {.column = {"Hit Points", 10, true, true}, .field = "Hit Points"},
    {.column = {"Experience", 10, true, true}, .field = "Experience"},
}};

}  // namespace

constinit const RecordLayout kMasterLayout = DataLayout({
    .format = &kMasterFormat,
    .recordWord = "Master",
    .frame = kFramePieces,
    .position = " Master {number} of {count} ",
    .labelCells = 18,
    .column = &kColumn,
    .looks = kLooks,
    .list = kList,
    .open = OpenFileOf<kMasterFormat>,
});
