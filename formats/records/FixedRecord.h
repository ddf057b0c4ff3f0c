#pragma once
// A record of a game file kept as its bytes, so what the editor does not
// understand, and the bytes behind a text's characters, go back untouched.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "bytes/LittleEndian.h"
#include "formats/records/PascalText.h"

// A length byte followed by maxLength character bytes.
struct RecordText {
    int offset;
    int maxLength;
};

// A signed little-endian number of 1, 2 or 4 bytes.
struct RecordNumber {
    int offset;
    int width;
};

// A field's value in one record's bytes (see PascalText.h for a text).
inline std::string TextIn(std::span<const uint8_t> record, RecordText field) {
    return PascalTextValue(record.subspan(static_cast<size_t>(field.offset), static_cast<size_t>(field.maxLength) + 1));
}
inline int32_t NumberIn(std::span<const uint8_t> record, RecordNumber field) {
    return static_cast<int32_t>(
        LittleEndian::Signed(record.subspan(static_cast<size_t>(field.offset)), static_cast<size_t>(field.width)));
}
// Writes the length and the characters only, cut to the room.
inline void SetTextIn(std::span<uint8_t> record, RecordText field, std::string_view value) {
    SetPascalText(record.subspan(static_cast<size_t>(field.offset), static_cast<size_t>(field.maxLength) + 1), value);
}
// Stores the low bytes of value in the field's width.
inline void SetNumberIn(std::span<uint8_t> record, RecordNumber field, int32_t value) {
    LittleEndian::PutSigned(record.subspan(static_cast<size_t>(field.offset)), static_cast<size_t>(field.width), value);
}

template <int Size>
struct FixedRecord {
    static constexpr int kSize = Size;
    std::array<uint8_t, Size> bytes{};

    std::string Text(RecordText field) const { return TextIn(bytes, field); }
    void SetText(RecordText field, std::string_view value) { SetTextIn(bytes, field, value); }
    int32_t Number(RecordNumber field) const { return NumberIn(bytes, field); }
    void SetNumber(RecordNumber field, int32_t value) { SetNumberIn(bytes, field, value); }
};
