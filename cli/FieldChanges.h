#pragma once
// What differs between two versions of one record, field by field, as the
// editor's fields show them.
#include <vector>

#include "cli/RecordKind.h"

struct FieldChange {
    const CommandField* field = nullptr;
    Json before;
    Json after;
};

// In the order of the kind's fields; empty when every field shows the same.
std::vector<FieldChange> FieldChanges(const RecordKind& kind, const RecordBytes& before, const RecordBytes& after);
