/*
 * Works out what a set or an import makes of the records, without writing anything to disk.
 * FieldValuesOf turns words into fields and raw values; AppliedChanges starts with every record
 * unchanged, then parses and sets the values of each change on a copy of its bytes. The result
 * keeps one entry for each record in file order, holding the base, the new bytes and whether they
 * differ.
 */
#include "cli/RecordEdits.h"

#include "cli/CommandError.h"
#include "cli/FieldValues.h"

const CommandField& FieldNamed(const RecordKind& kind, std::string_view name) {
    if (const CommandField* field = kind.Field(name)) return *field;
    throw CommandError("no field \"" + std::string(name) + "\" in " + kind.fileName + " (" + kind.command +
                       " show lists them)");
}

std::vector<FieldValue> FieldValuesOf(const RecordKind& kind, const std::vector<std::string>& words) {
    std::vector<FieldValue> values;
    for (const std::string& word : words) {
        // Only the first sign splits the word, so "Handle=a=b" sets Handle to "a=b". The value
        // stays a string until the field's own parse reads it.
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            throw CommandError("\"" + word + "\" is not FIELD=VALUE (a field's name, \"=\" and its new value)");
        values.push_back({&FieldNamed(kind, word.substr(0, equals)), Json(word.substr(equals + 1))});
    }
    return values;
}

std::vector<EditedRecord> AppliedChanges(const RecordFile& file, const std::vector<RecordChange>& changes,
                                         std::vector<std::string>& notes, ApplyRules rules) {
    std::vector<EditedRecord> edited;
    // Keeps edited parallel to file.records, so change.index serves for both.
    for (const RecordView record : file.records) {
        const RecordBytes bytes(record.begin(), record.end());
        edited.push_back({bytes, bytes, false});
    }
    for (const RecordChange& change : changes) {
        EditedRecord& record = edited[change.index];
        RecordBytes mine = change.base.value_or(record.base);
        // Normally the exported bytes are the base, which leaves a difference only where the user
        // changed something. With overGame the base stays the record as read, so every byte that
        // differs from the file counts as an edit.
        if (!rules.overGame) record.base = mine;
        const std::string where = "record " + std::to_string(change.index + 1) + " (" + file.kind->NameOf(mine) + ")";
        if (change.deleted && *change.deleted != file.kind->Deleted(mine))
            throw CommandError(where +
                               ": deleted: deleting or bringing back a player moves every later player's "
                               "position; do it in the player editor");
        // In the kind's order, so that a bound set in the same change holds.
        for (const CommandField& field : file.kind->fields) {
            // A field given twice is set twice in the order given, so the last value stands.
            for (const FieldValue& given : change.values) {
                if (given.field != &field) continue;
                try {
                    const Json value = field.parse(given.value);
                    // An unchanged value never reaches the setter. An import repeats every field,
                    // and one that already lies outside its bounds would otherwise be clamped
                    // without anyone asking.
                    if (value == field.get(mine)) continue;
                    if (const std::optional<Adjusted> note = field.set(mine, value)) {
                        // Thrown inside the try, so the handler below puts the record and field in
                        // front of it.
                        if (rules.strict) throw CommandError(note->why + " (--strict: nothing stored)");
                        notes.push_back(where + ": " + field.name + ": " + note->Text());
                    }
                } catch (const CommandError& e) {
                    throw CommandError(where + ": " + field.name + ": " + e.what());
                }
            }
        }
        record.edited = mine != record.base;
        record.mine = std::move(mine);
    }
    return edited;
}
