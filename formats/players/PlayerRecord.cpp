/*
 * Tests only the Handle's length byte and first character.
 */
#include "formats/players/PlayerRecord.h"

bool PlayerRecord::IsDeleted() const {
    return bytes[PlayerFields::Handle.offset] == 1 && bytes[PlayerFields::Handle.offset + 1] == 'X';
}
