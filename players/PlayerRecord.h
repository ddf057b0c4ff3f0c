#pragma once
// One record of PLAYER.DAT: 236 bytes kept whole, so the bytes LORD owns and
// the bytes behind each text's characters go back to the file untouched.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A signed little-endian number of 1, 2 or 4 bytes at its offset.
struct PlayerNumberField {
    int offset;
    int width;
};

// A length byte followed by maxLength character bytes.
struct PlayerTextField {
    int offset;
    int maxLength;
};

namespace PlayerFields {
inline constexpr PlayerTextField Handle{0, 20};
inline constexpr PlayerTextField RealName{21, 50};
inline constexpr PlayerNumberField HitPoints{72, 2};
inline constexpr PlayerNumberField HpMax{78, 2};
inline constexpr PlayerNumberField WeaponNum{80, 2};
inline constexpr PlayerTextField WeaponName{82, 20};
inline constexpr PlayerNumberField SeenMaster{103, 2};
inline constexpr PlayerNumberField ForestFights{105, 2};
inline constexpr PlayerNumberField HumanFights{107, 2};
inline constexpr PlayerNumberField PocketGold{109, 4};
inline constexpr PlayerNumberField BankGold{113, 4};
inline constexpr PlayerNumberField Defense{117, 2};
inline constexpr PlayerNumberField Strength{119, 2};
inline constexpr PlayerNumberField Charm{121, 2};
inline constexpr PlayerNumberField SeenDragon{123, 2};
inline constexpr PlayerNumberField SeenViolet{125, 2};
inline constexpr PlayerNumberField Level{127, 2};
inline constexpr PlayerTextField ArmourName{131, 20};
inline constexpr PlayerNumberField ArmourNum{152, 2};
inline constexpr PlayerNumberField PlayerDead{154, 1};
inline constexpr PlayerNumberField StayingInn{155, 1};
inline constexpr PlayerNumberField Gems{156, 2};
inline constexpr PlayerNumberField Experience{158, 4};
inline constexpr PlayerNumberField Gender{162, 1};
inline constexpr PlayerNumberField SeenBard{163, 1};
inline constexpr PlayerNumberField Lays{166, 2};
inline constexpr PlayerNumberField Class{179, 1};
inline constexpr PlayerNumberField Horse{180, 2};
inline constexpr PlayerNumberField Kids{210, 2};
inline constexpr PlayerNumberField WonGame{212, 2};
inline constexpr PlayerNumberField DnSkill{214, 1};
inline constexpr PlayerNumberField MagicSkill{215, 1};
inline constexpr PlayerNumberField ThiefSkill{216, 1};
inline constexpr PlayerNumberField DnLeft{217, 1};
inline constexpr PlayerNumberField MagicLeft{218, 1};
inline constexpr PlayerNumberField ThiefLeft{219, 1};
inline constexpr PlayerNumberField MarriedTo{221, 2};
inline constexpr PlayerNumberField PlayKills{227, 2};
inline constexpr PlayerNumberField Flirted{232, 1};
}  // namespace PlayerFields

// LORD marks a deleted player with this exact Handle.
inline constexpr std::string_view kDeletedHandle = "X";

struct PlayerRecord {
    static constexpr int kSize = 236;
    std::array<uint8_t, kSize> bytes{};

    // The characters the length byte counts; a length above the field's
    // maximum counts as the maximum.
    std::string Text(PlayerTextField field) const;
    // Writes the length and the characters only, cut to the maximum.
    void SetText(PlayerTextField field, std::string_view value);
    int32_t Number(PlayerNumberField field) const;
    // Stores the low bytes of value in the field's width.
    void SetNumber(PlayerNumberField field, int32_t value);

    // The Handle is exactly the deleted marker: length 1, character 'X'.
    bool IsDeleted() const;
    void MarkDeleted() { SetText(PlayerFields::Handle, kDeletedHandle); }
};
