/*
 * Builds the description of the player file that the command line works from: every entry of the
 * editor's field table becomes a CommandField, a name with functions that read a value from a
 * record's bytes, parse what the user gave and write it back. CommandFieldOf picks the builder by
 * edit kind, MakePlayerKind gathers the results and fixes their order, and PlayerKind hands out
 * one shared instance. The setters unpack the bytes into a PlayerRecord, change that and store it
 * last, so a refusal thrown on the way leaves the caller's bytes as they were.
 */
#include "cli/PlayerKind.h"

#include <algorithm>

#include "cli/CommandError.h"
#include "cli/Cp437Text.h"
#include "cli/FieldValues.h"
#include "formats/players/PlayerFieldTable.h"
#include "formats/players/PlayerFile.h"
#include "text/ColourCodes.h"
#include "text/TextHelpers.h"

namespace {

namespace F = PlayerFields;

// Indexed by class number less one. Input is matched against these words, so changing a spelling
// changes what a user has to type.
constexpr const char* kClassNames[] = {"Death Knight", "Magician", "Theif"};

// Looks at the one byte at the field's offset. A byte that differs from field.yes counts as no,
// whatever it holds.
bool IsYes(const PlayerRecord& record, const EditorField& field) {
    return record.Number({field.number.offset, 1}) == field.yes;
}

// The lambdas keep their own copy of the field, so they don't depend on the reference passed in.
CommandField TextOf(const EditorField& field) {
    // A field is recognised by its place in the record and not by its label, so relabelling keeps
    // the special rules for these two.
    const bool handle = field.text.offset == F::Handle.offset;
    const bool realName = field.text.offset == F::RealName.offset;
    return {LabelName(field.label),
            [field](const RecordBytes& b) { return Json(Utf8FromCp437(AsRecord<PlayerRecord>(b).Text(field.text))); },
            ParseText,
            [field, handle, realName](RecordBytes& b, const Json& value) {
                std::optional<std::string> note;
                PlayerRecord record = AsRecord<PlayerRecord>(b);
                // Fitted to the field first, so the checks below see the text that would be stored
                // and not the longer one given.
                std::string text = FieldText(value, field.text, note);
                if (handle && record.IsDeleted())
                    throw CommandError(
                        "the player is deleted; a new Handle would bring it back and move every "
                        "later player's position");
                if (handle && text == kDeletedHandle)
                    throw CommandError("a Handle of X deletes the player; delete players in the player editor");
                // The editor keeps the Real Name in capitals.
                if (realName) text = UpperText(text);
                record.SetText(field.text, text);
                StoreRecord(b, record);
                return note;
            }};
}

CommandField NumberOf(const EditorField& field) {
    return {LabelName(field.label),
            [field](const RecordBytes& b) { return Json(AsRecord<PlayerRecord>(b).Number(field.number)); }, ParseNumber,
            [field](RecordBytes& b, const Json& value) {
                std::optional<std::string> note;
                PlayerRecord record = AsRecord<PlayerRecord>(b);
                // The upper bound is worked out from the record as it stands now, so a field set
                // earlier in the same change already counts.
                record.SetNumber(field.number,
                                 ClampNumber(value.get<int64_t>(), field.low, NumberHigh(record, field), note));
                StoreRecord(b, record);
                return note;
            }};
}

CommandField ToggleOf(const EditorField& field) {
    const bool gender = field.form == ValueForm::Gender;
    return {LabelName(field.label),
            [field, gender](const RecordBytes& b) {
                const bool yes = IsYes(AsRecord<PlayerRecord>(b), field);
                return gender ? Json(yes ? "female" : "male") : Json(yes);
            },
            [gender](const Json& given) {
                // The editor's words are turned into the words the getter returns, so a parsed
                // value can be compared with the present one.
                if (!gender) return ParseYesNo(given);
                if (given == "female" || given == "Girly") return Json("female");
                if (given == "male" || given == "Man") return Json("male");
                throw CommandError(given.dump() + " is neither female nor male");
            },
            [field, gender](RecordBytes& b, const Json& value) {
                PlayerRecord record = AsRecord<PlayerRecord>(b);
                const bool want = gender ? value == "female" : value.get<bool>();
                // ToggleField flips the value, so it may run only when the record differs from
                // what is wanted; otherwise asking for female on a female player would make her
                // male.
                if (IsYes(record, field) != want) ToggleField(record, field);
                StoreRecord(b, record);
                return std::optional<std::string>();
            }};
}

CommandField ClassOf(const EditorField& field) {
    return {LabelName(field.label),
            [](const RecordBytes& b) { return Json(AsRecord<PlayerRecord>(b).Number(F::Class)); },
            [](const Json& given) {
                // Names are compared by FieldKey, so "death knight" and "Death Knight" both give
                // 1. A value that is not a string skips the comparison and goes on to ParseNumber.
                for (int n = 1; n <= 3; ++n)
                    if (given.is_string() && FieldKey(given.get<std::string>()) == FieldKey(kClassNames[n - 1]))
                        return Json(n);
                return ParseNumber(given);
            },
            [](RecordBytes& b, const Json& value) {
                // The editor's Enter steps through the three classes only.
                if (value.get<int64_t>() < 1 || value.get<int64_t>() > 3)
                    throw CommandError(value.dump() + " is no class: 1 Death Knight, 2 Magician, 3 Theif");
                PlayerRecord record = AsRecord<PlayerRecord>(b);
                record.SetNumber(F::Class, value.get<int32_t>());
                StoreRecord(b, record);
                return std::optional<std::string>();
            }};
}

CommandField CommandFieldOf(const EditorField& field) {
    switch (field.edit) {
        case EditKind::Text:
            return TextOf(field);
        case EditKind::Number:
            return NumberOf(field);
        case EditKind::Toggle:
            return ToggleOf(field);
        case EditKind::NextClass:
            // Leaves the switch for the return below it, which gives the function a result on
            // every path.
            break;
    }
    return ClassOf(field);
}

RecordKind MakePlayerKind() {
    RecordKind kind;
    kind.fileName = kPlayerFileName;
    kind.command = "players";
    kind.recordSize = PlayerRecord::kSize;
    kind.fileLimit = kPlayerFileLimit;
    for (const EditorField& field : EditorFieldTable()) kind.fields.push_back(CommandFieldOf(field));
    // Hit Points may not pass HP Max, so HP Max is set first.
    const auto hpMax =
        std::find_if(kind.fields.begin(), kind.fields.end(), [](const CommandField& f) { return f.name == "HP Max"; });
    // Moves HP Max to index 2 and the fields from there up to it one place back: A B C D Max
    // becomes A B Max C D. The table must hold HP Max at index 2 or later for the iterators to be
    // valid.
    std::rotate(kind.fields.begin() + 2, hpMax, hpMax + 1);
    kind.nameOf = [](const RecordBytes& b) {
        return Utf8FromCp437(WithoutColourCodes(AsRecord<PlayerRecord>(b).Text(F::Handle)));
    };
    // Each of these has to be the label of a field in the table, as a list looks its columns up by
    // name.
    kind.listed = {"Real Name", "Level", "Experience", "Pocket Gold", "Bank Gold", "Player Dead"};
    kind.positions = true;
    kind.deleted = [](const RecordBytes& b) { return AsRecord<PlayerRecord>(b).IsDeleted(); };
    return kind;
}

}  // namespace

const RecordKind& PlayerKind() {
    // Made on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const RecordKind kind = MakePlayerKind();
    return kind;
}
