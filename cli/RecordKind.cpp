/*
 * Describes each record file to the command line by turning its RecordFormat into named fields
 * that can be read, parsed and set. KindOf fills in the wording, ImportOrder arranges the fields
 * so that a bound comes before what it limits, and CommandFieldOf picks a builder for each. The
 * setters work directly on the record's bytes and check or clamp a value before storing it. Text
 * fields keep a reference to their kind, so each kind is a static object that is completed in
 * place and then shared.
 */
#include "cli/RecordKind.h"

#include <algorithm>
#include <cctype>

#include "cli/CommandError.h"
#include "cli/Cp437Text.h"
#include "cli/FieldValues.h"
#include "formats/enemies/EnemyFormat.h"
#include "formats/masters/MasterFormat.h"
#include "formats/players/PlayerFormat.h"
#include "formats/shop/ShopFormat.h"
#include "text/ColourCodes.h"
#include "text/TextHelpers.h"

namespace {

using Note = std::optional<Adjusted>;

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string_view text) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The setter refers to kind and its format, so both must stay at their address as long as the
// field is used. The RecordField itself is copied.
CommandField TextField(const RecordKind& kind, const RecordField& field) {
    const RecordFormat& format = *kind.format;
    // Only the field the format takes its name from can delete a record, and only where the format
    // has a name that stands for deleted.
    const bool name = field.text.offset == format.name.offset && !format.deletedName.empty();
    return {std::string(field.name), [field](RecordView b) { return Json(Utf8FromCp437(TextIn(b, field.text))); },
            ParseText,
            [&kind, &format, field, name](RecordBytes& b, const Json& value) {
                Note note;
                std::string text = FieldText(value, field.Takes(), note);
                const std::string what = kind.what;
                // Compared after FieldText has fitted the text, so a longer value that would be
                // cut down to the deleted name is refused as well.
                if (name && text == format.deletedName)
                    throw CommandError("a " + std::string(field.name) + " of " + std::string(format.deletedName) +
                                       " deletes the " + what + "; delete " + what + "s in the " + what + " editor");
                if (field.capitals) text = UpperText(text);
                SetTextIn(b, field.text, text);
                return note;
            }};
}

CommandField NumberField(const RecordField& field) {
    return {std::string(field.name), [field](RecordView b) { return Json(NumberIn(b, field.number)); }, ParseNumber,
            [field](RecordBytes& b, const Json& value) {
                Note note;
                // The upper bound is read from the bytes being changed, so a limit set just before
                // in the same change applies here.
                SetNumberIn(b, field.number, ClampNumber(value.get<int64_t>(), field.low, HighIn(b, field), note));
                return note;
            }};
}

// A toggle without words is true or false; one with words (male, female)
// takes them or the words the editor shows (Man, Girly).
CommandField ToggleField(const RecordField& field) {
    // Index 0 holds the word for no and index 1 the word for yes; the getter, the parser and the
    // setter all rely on that.
    const bool words = !field.words[0].empty();
    return {std::string(field.name),
            [field, words](RecordView b) {
                const bool yes = ToggleIsYes(b, field);
                return words ? Json(field.words[yes ? 1 : 0]) : Json(yes);
            },
            [field, words](const Json& given) {
                if (!words) return ParseYesNo(given);
                // Either vocabulary is accepted, but the result is always from field.words, so it
                // can be compared with what the getter returns.
                for (const int yes : {1, 0})
                    if (given == field.words[yes] || given == field.shown[yes]) return Json(field.words[yes]);
                throw CommandError(Quoted(given) + " is neither " + std::string(field.words[1]) + " nor " +
                                   std::string(field.words[0]));
            },
            [field, words](RecordBytes& b, const Json& value) {
                SetToggle(b, field, words ? value == field.words[1] : value.get<bool>());
                return Note();
            }};
}

// A value of a cycle by number or by name; the editor's Enter steps
// through these values only.
CommandField CycleField(const RecordField& field) {
    // Built once for the error message. With low 1 and the names A and B it reads "1 A, 2 B".
    std::string all;
    for (size_t i = 0; i < field.names.size(); ++i)
        all += (i == 0 ? "" : ", ") + std::to_string(field.low + static_cast<int32_t>(i)) + " " +
               std::string(field.names[i]);
    return {std::string(field.name), [field](RecordView b) { return Json(NumberIn(b, field.number)); },
            [field](const Json& given) {
                // A name stands for its index plus field.low, so the second name of a cycle
                // starting at 1 gives 2. Other input has to parse as a number.
                for (size_t i = 0; i < field.names.size(); ++i)
                    if (given.is_string() && FieldKey(given.get<std::string>()) == FieldKey(field.names[i]))
                        return Json(field.low + static_cast<int32_t>(i));
                return ParseNumber(given);
            },
            [field, all](RecordBytes& b, const Json& value) {
                // Checked at 64 bits before the narrowing below: 4294967297 is refused here, while
                // cut to 32 bits it would turn into 1. Unlike a number field, a cycle never
                // clamps, since the nearest value would be an unrelated choice.
                if (value.get<int64_t>() < field.low || value.get<int64_t>() > field.high)
                    throw CommandError(Quoted(value) + " is no " + Lower(field.name) + ": " + all);
                SetNumberIn(b, field.number, value.get<int32_t>());
                return Note();
            }};
}

CommandField CommandFieldOf(const RecordKind& kind, const RecordField& field) {
    switch (field.kind) {
        case FieldKind::Text:
            return TextField(kind, field);
        case FieldKind::Number:
            return NumberField(field);
        case FieldKind::Toggle:
            return ToggleField(field);
        case FieldKind::Cycle:
            // Falls to the return after the switch, so the function gives back a field on every
            // path.
            break;
    }
    return CycleField(field);
}

// The description's fields, each one whose bound hangs on another moved
// behind that one, so an import sets HP Max before Hit Points.
std::vector<const RecordField*> ImportOrder(const RecordFormat& format) {
    // Holds pointers into format.fields, so the format must outlive the result and its list must
    // not change meanwhile.
    std::vector<const RecordField*> order;
    for (const RecordField& field : format.fields) order.push_back(&field);
    for (const RecordField& field : format.fields) {
        if (!field.HasHighFrom()) continue;
        const auto bound = std::find_if(order.begin(), order.end(), [&](const RecordField* f) {
            return f->kind == FieldKind::Number && f->number.offset == field.highFrom.offset;
        });
        const auto self = std::find(order.begin(), order.end(), &field);
        // Brings the bound to just before the field that needs it and shifts the rest back by one:
        // A, HP, C, Max becomes A, Max, HP, C. Nothing moves when the bound already comes first.
        // The format must contain the bound as a Number field, or the search ends past the last
        // element.
        if (bound > self) std::rotate(self, bound, bound + 1);
    }
    return order;
}

// Leaves the fields empty on purpose: the object is returned by value, and fields made here could
// refer to a place it no longer occupies.
RecordKind KindOf(const RecordFormat& format, std::string command, std::string what, std::vector<std::string> listed) {
    RecordKind kind{&format, std::string(format.fileName), std::move(command), std::move(what), {}, std::move(listed)};
    return kind;
}

// The fields refer to the kind for its wording, so they are made where it stays.
const RecordKind& WithFields(RecordKind& kind) {
    // Appends to kind.fields, so it may run only once for each kind; a second run would list every
    // field twice.
    for (const RecordField* field : ImportOrder(*kind.format)) kind.fields.push_back(CommandFieldOf(kind, *field));
    return kind;
}

}  // namespace

// Keeps letters and digits in lower case and drops the rest: "Pocket Gold", "pocket-gold" and
// "POCKETGOLD" all become "pocketgold". A name of symbols alone gives an empty key.
std::string FieldKey(std::string_view name) {
    std::string key;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Returns the first field whose key matches, or null. The pointer leads into fields and would
// dangle if that vector grew afterwards.
const CommandField* RecordKind::Field(std::string_view name) const {
    const std::string key = FieldKey(name);
    for (const CommandField& field : fields)
        if (FieldKey(field.name) == key) return &field;
    return nullptr;
}

// Goes from the format's name offset to the text field stored there, then to the CommandField of
// the same name. The format must have such a field, and WithFields must have run.
const CommandField& RecordKind::NameField() const {
    const auto named = std::find_if(format->fields.begin(), format->fields.end(), [this](const RecordField& field) {
        return field.IsText() && field.text.offset == format->name.offset;
    });
    return *Field(named->name);
}

std::string RecordKind::NameOf(RecordView record) const {
    // The leading colons reach the free function, which this member's name would otherwise hide.
    // Colour codes are taken out while the text is still in the file's own character set, then it
    // is converted.
    return Utf8FromCp437(WithoutColourCodes(::NameOf(*format, record)));
}

const RecordKind& PlayerKind() {
    static RecordKind kind = KindOf(kPlayerFormat, "players", "player",
                                    {"Real Name", "Level", "Experience", "Pocket Gold", "Bank Gold", "Player Dead"});
    // The second static is what makes WithFields run a single time, on the first call, after kind
    // has its final address.
    static const RecordKind& made = WithFields(kind);
    return made;
}

const RecordKind& MonsterKind() {
    // Every listed name must match a field of the format by FieldKey, as the list command uses
    // what Field returns without a further test.
    static RecordKind kind =
        KindOf(kEnemyFormat, "monsters", "monster", {"Strength", "Gold", "Experience", "Hit Points"});
    static const RecordKind& made = WithFields(kind);
    return made;
}

const RecordKind& WeaponKind() {
    static RecordKind kind = KindOf(kWeaponFormat, "weapons", "weapon", {"Price", "Strength"});
    static const RecordKind& made = WithFields(kind);
    return made;
}

const RecordKind& ArmourKind() {
    static RecordKind kind = KindOf(kArmourFormat, "armour", "armour", {"Price", "Defence"});
    static const RecordKind& made = WithFields(kind);
    return made;
}

const RecordKind& MasterKind() {
    static RecordKind kind =
        KindOf(kMasterFormat, "masters", "master", {"Weapon", "Strength", "Hit Points", "Experience"});
    // The reference leads to the static kind above, so callers and the fields' closures see the
    // same object until the program ends.
    static const RecordKind& made = WithFields(kind);
    return made;
}
