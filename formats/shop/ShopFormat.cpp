#include "formats/shop/ShopFormat.h"

#include <array>

namespace {

namespace F = ShopFields;
using K = FieldKind;

// The bounds of the editors' number input.
constexpr int32_t kLow = -2147483647, kHigh = 2147483646;
// Far more than the game writes behind its fifteen records (none): a larger
// file is refused before it is read.
constexpr size_t kFileLimit = 1 << 20;

constexpr std::array<RecordField, 3> Fields(std::string_view adds) {
    return {{
        {.name = "Name", .kind = K::Text, .text = F::Name, .takes = kShopNameTakes},
        {.name = "Price", .kind = K::Number, .number = F::Price, .low = kLow, .high = kHigh},
        {.name = adds, .kind = K::Number, .number = F::Adds, .low = kLow, .high = kHigh},
    }};
}

constexpr std::array<RecordField, 3> kWeaponFields = Fields("Strength");
constexpr std::array<RecordField, 3> kArmourFields = Fields("Defence");

constexpr RecordFormat ShopFormat(std::string_view fileName, std::span<const RecordField> fields) {
    return {
        .fileName = fileName,
        .recordSize = ShopRecord::kSize,
        .fixedCount = kShopCount,
        .fileLimit = kFileLimit,
        .fields = fields,
        .name = F::Name,
    };
}

}  // namespace

constinit const RecordFormat kWeaponFormat = ShopFormat("WEAPONS.DAT", kWeaponFields);
constinit const RecordFormat kArmourFormat = ShopFormat("ARMOR.DAT", kArmourFields);
