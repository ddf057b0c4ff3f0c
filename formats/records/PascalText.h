#pragma once
// The length-prefixed texts of LORD's and VEX's records: a length byte and
// room for a fixed number of characters. A length byte above the room is
// kept as read; the value is then as many characters as there is room for,
// so a bad byte never reads past the field. Setting a value writes only the
// length and the characters, cut to the room, so the bytes behind the
// characters survive a load and save.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// field is the length byte and the room behind it.
inline std::string PascalTextValue(std::span<const uint8_t> field) {
    const size_t length = std::min<size_t>(field[0], field.size() - 1);
    return std::string(field.begin() + 1, field.begin() + 1 + static_cast<std::ptrdiff_t>(length));
}

inline void SetPascalText(std::span<uint8_t> field, std::string_view value) {
    const size_t length = std::min(value.size(), field.size() - 1);
    field[0] = static_cast<uint8_t>(length);
    std::copy_n(value.begin(), length, field.begin() + 1);
}

// A text of at most N characters, N + 1 bytes in a file.
template <int N>
struct PascalText {
    std::array<uint8_t, N + 1> bytes{};
    std::string Value() const { return PascalTextValue(bytes); }
    void Set(std::string_view value) { SetPascalText(bytes, value); }
};
