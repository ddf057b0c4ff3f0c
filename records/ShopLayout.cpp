#include "records/ShopLayout.h"

#include <array>

#include "formats/shop/ShopFormat.h"
#include "records/DataScreens.h"
#include "records/RecordFileOpen.h"
#include "records/ShopOnly.h"

namespace {

using P = FramePiece;

constexpr std::array kWeaponFrame = DataFrame(" Weapons (WEAPONS.DAT) ");
constexpr std::array kArmourFrame = DataFrame(" Armour (ARMOR.DAT) ");

// A name may be as long as its room: it runs to the frame and no further.
constexpr FieldColumn kColumn = {
    .fields = 3, .firstLabel = {3, 3}, .valueColumn = 16, .valueCells = 63, .pointer = {1, 80}};

// The name stands on a black strip of its own, so every colour code shows.
constexpr std::array<FieldLook, 1> kLooks = {{
    {.field = "Name", .writer = ValueWriter::Marked, .strip = 63, .colours = Colours{7, 0}},
}};

// Widths that fill the 77 cells inside the frame, a blank between columns.
constexpr std::array<ListColumn, 4> List(std::string_view adds) {
    return {{
        {.column = {"Item", 4, true, false}},
        {.column = {"Name", 44, false, false, true}, .field = "Name"},
        {.column = {"Price", 14, true, true}, .field = "Price"},
        {.column = {adds, 12, true, true}, .field = adds},
    }};
}
constexpr std::array kWeaponList = List("Strength");
constexpr std::array kArmourList = List("Defence");

// The note on prices and values that do not rise, below the fields.
constexpr RecordLayout ShopLayout(const DataScreen& screen) {
    RecordLayout layout = DataLayout(screen);
    layout.noteLine = P::CodedText(3, 7, {14, 1}, {});
    layout.note = NotRisingNote;
    return layout;
}

}  // namespace

constinit const RecordLayout kWeaponLayout = ShopLayout({
    .format = &kWeaponFormat,
    .recordWord = "Weapon",
    .frame = kWeaponFrame,
    .position = " Weapon {number} of {count} ",
    .labelCells = 12,
    .column = &kColumn,
    .looks = kLooks,
    .list = kWeaponList,
    .open = OpenFileOf<kWeaponFormat>,
});
constinit const RecordLayout kArmourLayout = ShopLayout({
    .format = &kArmourFormat,
    .recordWord = "Armour",
    .frame = kArmourFrame,
    .position = " Armour {number} of {count} ",
    .labelCells = 12,
    .column = &kColumn,
    .looks = kLooks,
    .list = kArmourList,
    .open = OpenFileOf<kArmourFormat>,
});
