/*
 * Reads every field of the kind from both versions of a record and keeps the pairs whose JSON
 * values differ.
 */
#include "cli/FieldChanges.h"

std::vector<FieldChange> FieldChanges(const RecordKind& kind, const RecordBytes& before, const RecordBytes& after) {
    std::vector<FieldChange> changes;
    for (const CommandField& field : kind.fields) {
        Json was = field.get(before);
        Json is = field.get(after);
        if (was != is) changes.push_back({&field, std::move(was), std::move(is)});
    }
    return changes;
}
