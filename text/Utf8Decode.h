#pragma once
// Decoding one UTF-8 character: only the shortest form of a real code point
// (no surrogates, nothing above U+10FFFF) counts as complete.
#include <cstddef>
#include <cstdint>
#include <span>

enum class Utf8 { Complete, Partial, Invalid };

struct Utf8Char {
    Utf8 status = Utf8::Invalid;
    char32_t cp = 0;
    size_t length = 0;
};

// The character at the start of in (not empty); Partial when in ends inside it.
Utf8Char DecodeUtf8(std::span<const uint8_t> in);
