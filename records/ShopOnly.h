#pragma once
// What the shops' screen alone says: the game sells the fifteen in order,
// so a price or a value not above the one before it, or not below the one
// after, is most likely a slip. It is said, and saved all the same.
#include <string>
#include <vector>

#include "formats/records/RecordFormat.h"

// "`%Note: `7Price and Strength do not rise ...", or empty when both rise.
std::string NotRisingNote(const RecordFormat& format, const std::vector<RecordBytes>& records, int record);
