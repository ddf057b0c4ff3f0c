#pragma once
// WEAPONS.DAT and ARMOR.DAT described: the fifteen things the shops sell,
// 264 bytes each, in the order the game sells them. The two files differ
// only in what the third field adds to a player.
#include "formats/records/FixedRecord.h"
#include "formats/records/RecordFormat.h"

namespace ShopFields {
inline constexpr RecordText Name{0, 255};
inline constexpr RecordNumber Price{256, 4};
// The strength a weapon adds, or the defence armour adds.
inline constexpr RecordNumber Adds{260, 4};
}  // namespace ShopFields

struct ShopRecord : FixedRecord<264> {};
inline constexpr int kShopCount = 15;
// The shops show far fewer characters of a name than its room.
inline constexpr int kShopNameTakes = 20;

// Name, Price, then Strength or Defence.
extern const RecordFormat kWeaponFormat;
extern const RecordFormat kArmourFormat;
