#pragma once
// The kinds of value the editors' fields hold, read from what a sysop gives:
// a JSON value, or a text typed on the command line or held in a CSV cell.
#include <cstdint>
#include <optional>
#include <string>

#include "cli/RecordKind.h"
#include "formats/records/FixedRecord.h"

// A value as given, for a message: JSON, with bytes that are not UTF-8
// (a CSV cell may hold any) replaced.
std::string Quoted(const Json& value);

// A whole number; CommandError for anything else.
Json ParseNumber(const Json& given);
// A text (numbers given for a text are taken as written).
Json ParseText(const Json& given);
// true or false; also yes, no, true, false, y, n in any case.
Json ParseYesNo(const Json& given);

// The value within low..high: above high it becomes high, then below low
// it becomes low, so low wins when the two cross. Notes when it moved.
int32_t ClampNumber(int64_t value, int32_t low, int32_t high, std::optional<Adjusted>& note);
// The UTF-8 text as CP437, cut to the characters a field takes. Notes when it
// was cut; CommandError for a NUL or a byte a text field takes as a key (Esc).
std::string FieldText(const Json& value, int takes, std::optional<Adjusted>& note);

// A record of a format's type over the bytes of one record.
template <typename Record>
Record AsRecord(const RecordBytes& bytes) {
    Record record;
    std::copy_n(bytes.begin(), Record::kSize, record.bytes.begin());
    return record;
}
template <typename Record>
void StoreRecord(RecordBytes& bytes, const Record& record) {
    bytes.assign(record.bytes.begin(), record.bytes.end());
}
