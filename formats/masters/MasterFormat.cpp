/*
 * Describes the master file as a table for code that handles any RecordFormat: each row ties a
 * label to a place in the record and, for numbers, to the range allowed. It holds no reading or
 * writing of its own.
 */
#include "formats/masters/MasterFormat.h"

#include <array>

namespace {

namespace F = MasterFields;
using K = FieldKind;

// A larger file is refused before it is read; the game writes 2409 bytes.
constexpr size_t kFileLimit = 1 << 20;

constexpr RecordField Text(std::string_view name, RecordText text) { return {name, K::Text, text}; }
// Only for two-byte numbers, since the range is that of a signed 16-bit integer. Experience takes
// four bytes and so states its own range, one short of the 32-bit limits at either end.
constexpr RecordField Small(std::string_view name, RecordNumber number) {
    return {name, K::Number, {}, number, -32768, 32767};
}

constexpr std::array kFields = {
    Text("Name", F::Name),
    Text("Weapon", F::Weapon),
    Text("Beaten", F::Beaten),
    Text("Advice 1", F::Advice1),
    Text("Advice 2", F::Advice2),
    Small("Strength", F::Strength),
    Small("Hit Points", F::HitPoints),
    Small("Gives Hit Points", F::GivesHitPoints),
    Small("Gives Strength", F::GivesStrength),
    Small("Gives Defence", F::GivesDefence),
    RecordField{"Experience", K::Number, {}, F::Experience, -2147483647, 2147483646},
};

}  // namespace

constinit const RecordFormat kMasterFormat = {
    .fileName = "TRAINERS.DAT",
    .recordSize = MasterRecord::kSize,
    .fixedCount = kMasterCount,
    .fileLimit = kFileLimit,
    .fields = kFields,
    .name = F::Name,
};
