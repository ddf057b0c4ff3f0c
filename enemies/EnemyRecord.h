#pragma once
// One record of LENEMY.DAT: 239 bytes kept whole, so the bytes behind each
// text's characters go back to the file untouched.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A signed little-endian 32-bit number at its offset.
struct EnemyNumberField {
    int offset;
};

// A length byte followed by maxLength character bytes.
struct EnemyTextField {
    int offset;
    int maxLength;
};

namespace EnemyFields {
inline constexpr EnemyTextField Name{0, 60};
inline constexpr EnemyNumberField Strength{61};
inline constexpr EnemyNumberField Gold{65};
inline constexpr EnemyTextField Weapon{69, 60};
inline constexpr EnemyNumberField Experience{130};
inline constexpr EnemyNumberField HitPoints{134};
inline constexpr EnemyTextField Death{138, 100};
}  // namespace EnemyFields

struct EnemyRecord {
    static constexpr int kSize = 239;
    std::array<uint8_t, kSize> bytes{};

    // The characters the length byte counts; a length above the field's
    // maximum counts as the maximum, and the byte itself is kept.
    std::string Text(EnemyTextField field) const;
    // Writes the length and the characters only, cut to the maximum.
    void SetText(EnemyTextField field, std::string_view value);
    int32_t Number(EnemyNumberField field) const;
    void SetNumber(EnemyNumberField field, int32_t value);
};
