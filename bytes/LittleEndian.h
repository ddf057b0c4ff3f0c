#pragma once
// Numbers as LORD's files, SAUCE and VEX's own files store them: the least
// significant byte first, in 1, 2, 4 or 8 bytes. The one codec of them all;
// the caller sees that the bytes are there.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace LittleEndian {

// The first width bytes (1 to 8) as an unsigned number.
constexpr uint64_t Unsigned(std::span<const uint8_t> bytes, size_t width) {
    uint64_t value = 0;
    for (size_t i = width; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

// The first width bytes (1 to 8) as a two's-complement number of that width:
// FF is -1 in one byte, FE FF is -2 in two.
constexpr int64_t Signed(std::span<const uint8_t> bytes, size_t width) {
    const auto shift = static_cast<unsigned>(64 - 8 * width);
    return static_cast<int64_t>(Unsigned(bytes, width) << shift) >> shift;
}

// Stores the low width bytes (1 to 8) of value in the first width bytes.
constexpr void Put(std::span<uint8_t> bytes, size_t width, uint64_t value) {
    for (size_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Stores a signed value the same way: its two's complement cut to width.
constexpr void PutSigned(std::span<uint8_t> bytes, size_t width, int64_t value) {
    Put(bytes, width, static_cast<uint64_t>(value));
}

// Adds the low width bytes (1 to 8) of value to the end of out.
inline void Append(std::vector<uint8_t>& out, size_t width, uint64_t value) {
    for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace LittleEndian
