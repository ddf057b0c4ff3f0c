/*
 * Reads and writes single fields within a record's raw bytes, leaving all others untouched. Texts
 * are a length byte and then characters; numbers are stored low byte first.
 */
#include "players/PlayerRecord.h"

#include <algorithm>

std::string PlayerRecord::Text(PlayerTextField field) const {
    // A stored length beyond the field's maximum is cut, so reading stays inside the field.
    int length = std::min<int>(bytes[field.offset], field.maxLength);
    auto first = bytes.begin() + field.offset + 1;
    return std::string(first, first + length);
}

void PlayerRecord::SetText(PlayerTextField field, std::string_view value) {
    size_t length = std::min<size_t>(value.size(), field.maxLength);
    bytes[field.offset] = static_cast<uint8_t>(length);
    std::copy_n(value.begin(), length, bytes.begin() + field.offset + 1);
}

int32_t PlayerRecord::Number(PlayerNumberField field) const {
    uint32_t value = 0;
    for (int i = field.width - 1; i >= 0; --i) value = (value << 8) | bytes[field.offset + i];
    // Sign-extend from the field's width.
    int shift = 32 - 8 * field.width;
    // Two bytes FE FF give 0xFFFE; shifted up and back by 16 that is -2.
    return static_cast<int32_t>(value << shift) >> shift;
}

void PlayerRecord::SetNumber(PlayerNumberField field, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    // Higher bytes are dropped: 70000 in two bytes becomes 4464.
    for (int i = 0; i < field.width; ++i) bytes[field.offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

bool PlayerRecord::IsDeleted() const {
    return bytes[PlayerFields::Handle.offset] == 1 && bytes[PlayerFields::Handle.offset + 1] == 'X';
}
