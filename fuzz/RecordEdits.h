#pragma once
// One edit of a fixed record from fuzz input: a text or a number set, which
// must read back as set and change no byte outside its field.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "formats/records/FixedRecord.h"
#include "fuzz/FuzzCheck.h"

template <int Size>
void EditOneField(FuzzedDataProvider& in, FixedRecord<Size>& record, std::span<const RecordText> texts,
                  std::span<const RecordNumber> numbers, const char* target) {
    const FixedRecord<Size> before = record;
    int first = 0, last = 0;  // the bytes the field may change
    if (in.ConsumeBool()) {
        const RecordText field = texts[in.ConsumeIntegralInRange<size_t>(0, texts.size() - 1)];
        const std::string value = in.ConsumeRandomLengthString(300);
        record.SetText(field, value);
        const size_t kept = std::min<size_t>(value.size(), static_cast<size_t>(field.maxLength));
        FuzzCheck(record.Text(field) == value.substr(0, kept), target, "a text reads back otherwise");
        first = field.offset;
        last = field.offset + static_cast<int>(kept);
    } else {
        const RecordNumber field = numbers[in.ConsumeIntegralInRange<size_t>(0, numbers.size() - 1)];
        const int32_t value = in.ConsumeIntegral<int32_t>();
        record.SetNumber(field, value);
        const int32_t low = field.width == 4   ? value
                            : field.width == 2 ? static_cast<int16_t>(value)
                                               : static_cast<int8_t>(value);
        FuzzCheck(record.Number(field) == low, target, "a number reads back otherwise");
        first = field.offset;
        last = field.offset + field.width - 1;
    }
    for (int i = 0; i < Size; ++i)
        if (i < first || i > last)
            FuzzCheck(record.bytes[i] == before.bytes[i], target, "an edit changed another field");
}
