/*
 * Describes LENEMY.DAT to the record commands as a RecordKind. Each entry of the editor's field
 * table becomes a CommandField that reads, parses and writes one value inside a record's raw
 * bytes, so the list of fields is kept in one place. The description is built at the first call of
 * MonsterKind and shared from then on.
 */
#include "cli/MonsterKind.h"

#include "cli/Cp437Text.h"
#include "cli/FieldValues.h"
#include "formats/enemies/EnemyFieldTable.h"
#include "formats/enemies/EnemyFile.h"
#include "text/ColourCodes.h"

namespace {

// The lambdas copy field, so they do not depend on the table entry passed in. A number and a text
// differ in parser and accessor but share one pattern for writing.
CommandField CommandFieldOf(const EnemyField& field) {
    if (field.kind == EnemyFieldKind::Number)
        return {LabelName(field.label),
                [field](const RecordBytes& b) { return Json(AsRecord<EnemyRecord>(b).Number(field.number)); },
                ParseNumber,
                [field](RecordBytes& b, const Json& value) {
                    std::optional<std::string> note;
                    // The record is a copy: without StoreRecord the change would not reach b. The
                    // note reports a value that had to be clamped.
                    EnemyRecord record = AsRecord<EnemyRecord>(b);
                    record.SetNumber(field.number,
                                     ClampNumber(value.get<int64_t>(), kEnemyNumberLow, kEnemyNumberHigh, note));
                    StoreRecord(b, record);
                    return note;
                }};
    return {LabelName(field.label),
            [field](const RecordBytes& b) { return Json(Utf8FromCp437(AsRecord<EnemyRecord>(b).Text(field.text))); },
            ParseText,
            [field](RecordBytes& b, const Json& value) {
                std::optional<std::string> note;
                EnemyRecord record = AsRecord<EnemyRecord>(b);
                record.SetText(field.text, FieldText(value, field.text, note));
                StoreRecord(b, record);
                return note;
            }};
}

RecordKind MakeMonsterKind() {
    RecordKind kind;
    kind.fileName = kEnemyFileName;
    kind.command = "monsters";
    kind.recordSize = EnemyRecord::kSize;
    kind.fileLimit = kEnemyFileLimit;
    kind.fixedCount = kEnemyCount;
    for (const EnemyField& field : EnemyFieldTable()) kind.fields.push_back(CommandFieldOf(field));
    // Colour codes are taken out before the change to UTF-8, so the name is plain text.
    kind.nameOf = [](const RecordBytes& b) {
        return Utf8FromCp437(WithoutColourCodes(AsRecord<EnemyRecord>(b).Text(EnemyFields::Name)));
    };
    kind.listed = {"Strength", "Gold", "Experience", "Hit Points"};
    // No record of this file counts as deleted.
    kind.deleted = [](const RecordBytes&) { return false; };
    return kind;
}

}  // namespace

const RecordKind& MonsterKind() {
    static const RecordKind kind = MakeMonsterKind();
    return kind;
}
