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

template <int Size>
struct FixedRecord {
    static constexpr int kSize = Size;
    std::array<uint8_t, Size> bytes{};

    // The characters the length byte counts (see PascalText.h).
    std::string Text(RecordText field) const { return PascalTextValue(Field(field)); }
    // Writes the length and the characters only, cut to the maximum.
    void SetText(RecordText field, std::string_view value) { SetPascalText(Field(field), value); }
    int32_t Number(RecordNumber field) const {
        return static_cast<int32_t>(LittleEndian::Signed(std::span(bytes).subspan(field.offset), field.width));
    }
    // Stores the low bytes of value in the field's width.
    void SetNumber(RecordNumber field, int32_t value) {
        LittleEndian::PutSigned(std::span(bytes).subspan(field.offset), field.width, value);
    }

private:
    std::span<const uint8_t> Field(RecordText field) const {
        return std::span(bytes).subspan(field.offset, field.maxLength + 1);
    }
    std::span<uint8_t> Field(RecordText field) { return std::span(bytes).subspan(field.offset, field.maxLength + 1); }
};
