#pragma once
// One edit of a fixed record from fuzz input: any field of the file's
// description set, as a text or a number, which must read back as set and
// change no byte outside its field.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "formats/records/FixedRecord.h"
#include "formats/records/RecordFormat.h"
#include "fuzz/FuzzCheck.h"

template <int Size>
void EditOneField(FuzzedDataProvider& in, FixedRecord<Size>& record, const RecordFormat& format, const char* target) {
    const FixedRecord<Size> before = record;
    const RecordField& chosen = format.fields[in.ConsumeIntegralInRange<size_t>(0, format.fields.size() - 1)];
    int first = 0, last = 0;  // the bytes the field may change
    if (chosen.IsText()) {
        const RecordText field = chosen.text;
        const std::string value = in.ConsumeRandomLengthString(300);
        record.SetText(field, value);
        const size_t kept = std::min<size_t>(value.size(), static_cast<size_t>(field.maxLength));
        FuzzCheck(record.Text(field) == value.substr(0, kept), target, "a text reads back otherwise");
        first = field.offset;
        last = field.offset + static_cast<int>(kept);
    } else {
        const RecordNumber field = chosen.number;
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
