/*
 * Compares each number field of one record with its neighbours and words a note naming those that
 * do not rise.
 */
#include "records/ShopOnly.h"

namespace {

bool Rises(const std::vector<RecordBytes>& records, size_t lower, RecordNumber field) {
    return NumberIn(records[lower], field) < NumberIn(records[lower + 1], field);
}

}  // namespace

std::string NotRisingNote(const RecordFormat& format, const std::vector<RecordBytes>& records, int record) {
    const size_t at = static_cast<size_t>(record);
    std::string names;
    int count = 0;
    for (const RecordField& field : format.fields) {
        if (field.kind != FieldKind::Number) continue;
        // The first and last records have no neighbour on one side, which counts as rising. Equal
        // values do not: prices 200 and 200 put the note on both records.
        const bool fromBefore = at == 0 || Rises(records, at - 1, field.number);
        const bool toAfter = at + 1 >= records.size() || Rises(records, at, field.number);
        if (fromBefore && toAfter) continue;
        names += (count++ == 0 ? "" : " and ") + std::string(field.name);
    }
    if (count == 0) return {};
    return "`%Note: `7" + names + (count == 1 ? " does" : " do") + " not rise with the number; saved anyway.";
}
