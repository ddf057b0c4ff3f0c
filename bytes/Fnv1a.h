#pragma once
// The 64-bit FNV-1a hash: the same value for the same bytes on every host
// and in every run, for checksums and names that must stay stable.
#include <cstddef>
#include <cstdint>

inline uint64_t Fnv1a(const uint8_t* bytes, size_t size) {
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}
