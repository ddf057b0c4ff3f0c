/*
 * Reads and writes fields straight in the record's raw bytes. Offsets are not checked here, so a
 * field has to fit within the 239 bytes.
 */
#include "enemies/EnemyRecord.h"

#include <algorithm>

std::string EnemyRecord::Text(EnemyTextField field) const {
    // A length byte of 200 in Name gives 60 characters, so the text never runs into Strength.
    int length = std::min<int>(bytes[field.offset], field.maxLength);
    auto first = bytes.begin() + field.offset + 1;
    return std::string(first, first + length);
}

void EnemyRecord::SetText(EnemyTextField field, std::string_view value) {
    size_t length = std::min<size_t>(value.size(), field.maxLength);
    bytes[field.offset] = static_cast<uint8_t>(length);
    std::copy_n(value.begin(), length, bytes.begin() + field.offset + 1);
}

int32_t EnemyRecord::Number(EnemyNumberField field) const {
    uint32_t value = 0;
    // Starts at the highest byte: 2C 01 00 00 builds 0x12C, which is 300.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[field.offset + i];
    return static_cast<int32_t>(value);
}

void EnemyRecord::SetNumber(EnemyNumberField field, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[field.offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}
