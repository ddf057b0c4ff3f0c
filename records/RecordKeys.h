#pragma once
// What a key does in the record editor, by the layout's key table: the
// field and the record shown move here; a key that needs a screen or
// changes a record comes back for the editor to act on.
#include "records/RecordLayout.h"

struct RecordBrowse {
    int field = 1;   // 1 to the description's fields
    int record = 0;  // 0 to records - 1
    int records = 1;
};

// The key's line of the table, its move made; none for a key the table
// does not have.
const RecordKey* ActOnRecordKey(RecordBrowse& browse, const RecordLayout& layout, PcKey key);
