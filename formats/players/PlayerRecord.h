/*
 * Maps the parts of a 236-byte player record by offset and width, and adds the deletion marker to
 * the generic byte record. Values are read and written directly in the bytes through these
 * constants, so stretches that no constant names, such as bytes 74 to 77, survive a load and save.
 */
#pragma once
// One record of PLAYER.DAT: 236 bytes kept whole, the bytes LORD owns included.
#include <string_view>

#include "formats/records/FixedRecord.h"

namespace PlayerFields {
// The length byte takes one extra place: Handle fills bytes 0 to 20, so RealName starts at 21 and
// ends at 71, just ahead of HitPoints.
inline constexpr RecordText Handle{0, 20};
inline constexpr RecordText RealName{21, 50};
inline constexpr RecordNumber HitPoints{72, 2};
inline constexpr RecordNumber HpMax{78, 2};
inline constexpr RecordNumber WeaponNum{80, 2};
inline constexpr RecordText WeaponName{82, 20};
inline constexpr RecordNumber SeenMaster{103, 2};
inline constexpr RecordNumber ForestFights{105, 2};
inline constexpr RecordNumber HumanFights{107, 2};
inline constexpr RecordNumber PocketGold{109, 4};
inline constexpr RecordNumber BankGold{113, 4};
inline constexpr RecordNumber Defense{117, 2};
inline constexpr RecordNumber Strength{119, 2};
inline constexpr RecordNumber Charm{121, 2};
inline constexpr RecordNumber SeenDragon{123, 2};
inline constexpr RecordNumber SeenViolet{125, 2};
inline constexpr RecordNumber Level{127, 2};
inline constexpr RecordText ArmourName{131, 20};
inline constexpr RecordNumber ArmourNum{152, 2};
inline constexpr RecordNumber PlayerDead{154, 1};
inline constexpr RecordNumber StayingInn{155, 1};
inline constexpr RecordNumber Gems{156, 2};
inline constexpr RecordNumber Experience{158, 4};
inline constexpr RecordNumber Gender{162, 1};
inline constexpr RecordNumber SeenBard{163, 1};
inline constexpr RecordNumber Lays{166, 2};
inline constexpr RecordNumber Class{179, 1};
inline constexpr RecordNumber Horse{180, 2};
inline constexpr RecordNumber Kids{210, 2};
inline constexpr RecordNumber WonGame{212, 2};
inline constexpr RecordNumber DnSkill{214, 1};
inline constexpr RecordNumber MagicSkill{215, 1};
inline constexpr RecordNumber ThiefSkill{216, 1};
inline constexpr RecordNumber DnLeft{217, 1};
inline constexpr RecordNumber MagicLeft{218, 1};
inline constexpr RecordNumber ThiefLeft{219, 1};
// Holds a position among the live players, not a slot number, so it has to be adjusted whenever a
// player ahead of the spouse is deleted.
inline constexpr RecordNumber MarriedTo{221, 2};
// Set by the game while the player is in it.
inline constexpr RecordNumber OnNow{170, 1};
inline constexpr RecordNumber PlayKills{227, 2};
inline constexpr RecordNumber Flirted{232, 1};
}  // namespace PlayerFields

// LORD marks a deleted player with this exact Handle.
inline constexpr std::string_view kDeletedHandle = "X";

struct PlayerRecord : FixedRecord<236> {
    // The Handle is exactly the deleted marker: length 1, character 'X'.
    bool IsDeleted() const;
    // Changes just the length byte and the first character: "Alice" becomes "X" with the bytes of
    // "lice" still behind it.
    void MarkDeleted() { SetText(PlayerFields::Handle, kDeletedHandle); }
};
