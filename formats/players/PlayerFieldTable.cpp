/*
 * Describes the player editor's fields in one table and turns a record's values into the text
 * shown for them. Each entry ties a label and screen position to a place in the record, a form
 * that decides how FieldValueText words the value, and an edit kind with its limits or its "yes"
 * value. The remaining functions change a record directly: ToggleField by a table entry, NextClass
 * and NewDay by fixed fields.
 */
#include "formats/players/PlayerFieldTable.h"

#include <cstdlib>

#include "text/NumberText.h"
#include "text/TextHelpers.h"

namespace {

namespace F = PlayerFields;
using V = ValueForm;
using E = EditKind;

constexpr int32_t kSmall = 32000;
// Both limits lie one inside the ends of the 32-bit range.
constexpr int32_t kBigLow = -2147483647;
constexpr int32_t kBigHigh = 2147483646;

// The three builders fill EditorField by position, so their order of values must match the order
// of its members. What a builder leaves out keeps its default.
constexpr EditorField TextField(const char* label, int column, int row, V form, RecordText text) {
    return {label, column, row, form, E::Text, text};
}
constexpr EditorField NumberField(const char* label, int column, int row, V form, RecordNumber number, int32_t low,
                                  int32_t high) {
    return {label, column, row, form, E::Number, {}, number, low, high};
}
// A toggle has no range, hence the two zeros; yes is the number stored for "on", 5 for all toggles
// in the table but Horse, which stores 1.
constexpr EditorField ToggleOf(const char* label, int column, int row, V form, RecordNumber number, int32_t yes = 5) {
    return {label, column, row, form, E::Toggle, {}, number, 0, 0, yes};
}

// The order of the entries is their numbering: EditorFieldAt(1) is the handle, EditorFieldAt(3)
// the hit points. An entry put in between renumbers those behind it.
const std::array<EditorField, kEditorFieldCount> kFields = [] {
    std::array<EditorField, kEditorFieldCount> t = {{
        TextField(" Handle      : ", 2, 2, V::ColourText, F::Handle),
        TextField(" Real Name   : ", 2, 3, V::ProperCase, F::RealName),
        NumberField(" Hit Points  : ", 2, 4, V::Grouped, F::HitPoints, -kSmall, 0),
        NumberField(" HP Max      : ", 2, 5, V::Grouped, F::HpMax, -kSmall, kSmall),
        NumberField(" Weapon Num  : ", 2, 6, V::Plain, F::WeaponNum, 0, 15),
        TextField(" Weapon Name : ", 2, 7, V::Text, F::WeaponName),
        ToggleOf(" Seen Master : ", 2, 8, V::YesNo, F::SeenMaster),
        NumberField(" Forest Fgts : ", 2, 9, V::Grouped, F::ForestFights, 0, kSmall),
        NumberField(" Human Fgts  : ", 2, 10, V::Grouped, F::HumanFights, 0, kSmall),
        NumberField(" Bank Gold   : ", 2, 11, V::Money, F::BankGold, kBigLow, kBigHigh),
        NumberField(" Pocket Gold : ", 2, 12, V::Money, F::PocketGold, kBigLow, kBigHigh),
        NumberField(" Defense     : ", 2, 13, V::Grouped, F::Defense, -kSmall, kSmall),
        NumberField(" Strength    : ", 2, 14, V::Grouped, F::Strength, -kSmall, kSmall),
        NumberField(" Charm       : ", 2, 15, V::Grouped, F::Charm, -kSmall, kSmall),
        ToggleOf(" Seen Dragon : ", 2, 16, V::YesNo, F::SeenDragon),
        ToggleOf(" Seen Violet : ", 2, 17, V::YesNo, F::SeenViolet),
        NumberField(" Level       : ", 2, 18, V::Grouped, F::Level, 0, 12),
        ToggleOf(" Flirted     : ", 2, 19, V::YesNo, F::Flirted),
        NumberField(" Armour Num  : ", 2, 20, V::Plain, F::ArmourNum, 0, 15),
        TextField(" Armour Name : ", 2, 21, V::Text, F::ArmourName),
        ToggleOf(" Player Dead : ", 40, 2, V::YesNo, F::PlayerDead),
        ToggleOf(" Staying Inn : ", 40, 3, V::YesNo, F::StayingInn),
        NumberField(" Gems        : ", 40, 4, V::Grouped, F::Gems, -kSmall, kSmall),
        NumberField(" Experience  : ", 40, 5, V::Grouped, F::Experience, kBigLow, kBigHigh),
        ToggleOf(" Gender      : ", 40, 6, V::Gender, F::Gender),
        ToggleOf(" Seen Bard   : ", 40, 7, V::YesNo, F::SeenBard),
        NumberField(" Lays        : ", 40, 8, V::Grouped, F::Lays, 0, kSmall),
        {" Class       : ", 40, 9, V::ClassName, E::NextClass, {}, F::Class},
        ToggleOf(" Horse       : ", 40, 10, V::YesNo, F::Horse, 1),
        NumberField(" Married To  : ", 40, 11, V::Spouse, F::MarriedTo, -1, 255),
        NumberField(" # Of Kids   : ", 40, 12, V::Grouped, F::Kids, 0, kSmall),
        NumberField(" Won Game    : ", 40, 13, V::Grouped, F::WonGame, 0, kSmall),
        NumberField(" DN Skill    : ", 40, 14, V::Skill, F::DnSkill, 0, 40),
        NumberField(" Magic Skill : ", 40, 15, V::Skill, F::MagicSkill, 0, 40),
        NumberField(" Theif Skill : ", 40, 16, V::Skill, F::ThiefSkill, 0, 40),
        NumberField(" DN Left     : ", 40, 17, V::Plain, F::DnLeft, 0, 40),
        NumberField(" Magic Left  : ", 40, 18, V::Plain, F::MagicLeft, 0, 40),
        NumberField(" Theif Left  : ", 40, 19, V::Plain, F::ThiefLeft, 0, 40),
        NumberField(" Play Kills  : ", 40, 20, V::Plain, F::PlayKills, 0, kSmall),
    }};
    // Entry 2 is Hit Points, whose upper limit of 0 above is only a placeholder: NumberHigh takes
    // the record's own HP Max instead. The index must follow if entries are moved.
    t[2].highIsHpMax = true;
    return t;
}();

// The byte the screen and the toggles look at, read as signed.
int32_t LowByte(const PlayerRecord& record, RecordNumber field) { return record.Number({field.offset, 1}); }

// The stored number is a position in the player table, not a slot, so it is looked up first. Any
// negative number means no spouse, and a position without a slot is shown by its number, as in
// "#12 (no such player)".
std::string SpouseText(int32_t spouse, const PlayerTable& table) {
    if (spouse < 0) return "`%N`7o-`%O`7ne";
    if (const int slot = table.SlotAtPosition(spouse); slot >= 0)
        return table.slots[static_cast<size_t>(slot)].Text(PlayerFields::Handle);
    return "#" + NumberText(spouse) + " (no such player)";
}

// A number outside 1 to 3 gives an empty text; NextClass brings 0 or anything above 3 back to
// class 1.
std::string ClassText(int32_t value) {
    switch (value) {
        case 1:
            return "Death Knight";
        case 2:
            return "Magician";
        case 3:
            return "Theif";
        default:
            return "";
    }
}

}  // namespace

const std::array<EditorField, kEditorFieldCount>& EditorFieldTable() { return kFields; }

// Numbers run from 1 to kEditorFieldCount; 0 would wrap round to a huge index.
const EditorField& EditorFieldAt(int number) { return kFields[static_cast<size_t>(number - 1)]; }

// The sign is written apart and the digits come from the absolute value. Widening to 64 bits first
// matters for -2147483648, which has no positive counterpart in 32 bits.
std::string SignedGrouped(int32_t value) {
    int64_t wide = value;
    return (wide < 0 ? "-" : "") + GroupedNumber(std::llabs(wide));
}

// Text fields return early because they have no number to read. For the others the form alone
// chooses the wording, whatever the edit kind.
std::string FieldValueText(const PlayerRecord& record, const EditorField& field, const PlayerTable& table) {
    if (field.edit == EditKind::Text) {
        std::string text = record.Text(field.text);
        return field.form == ValueForm::ProperCase ? Capitalised(text, true) : text;
    }
    int32_t value = record.Number(field.number);
    switch (field.form) {
        case V::Plain:
            return NumberText(value);
        case V::Grouped:
            return SignedGrouped(value);
        case V::Money:
            return "$" + SignedGrouped(value) + ".00";
        case V::YesNo:
            // Only the exact yes value counts as yes: a 1 in a field whose yes is 5 shows "Nah.",
            // while for Horse it shows "Yup!".
            return LowByte(record, field.number) == field.yes ? "Yup!" : "Nah.";
        case V::Gender:
            return value == 5 ? "Girly" : "Man";
        case V::ClassName:
            return ClassText(value);
        case V::Spouse:
            return SpouseText(value, table);
        case V::Skill:
            // Skills reach "Mastered" at 40, the upper limit the table sets for them; 39 still
            // shows as a number.
            return value >= 40 ? "Mastered" : NumberText(value);
        default:
            return "";
    }
}

// The limit depends on the record as it is now, so it has to be asked for again after HP Max
// changes.
int32_t NumberHigh(const PlayerRecord& record, const EditorField& field) {
    return field.highIsHpMax ? record.Number(PlayerFields::HpMax) : field.high;
}

// Any value other than yes becomes yes, so a stray 3 in a field whose yes is 5 turns into 5 first
// and into 0 on the next call. The test reads one byte, but the write sets the whole number.
void ToggleField(PlayerRecord& record, const EditorField& field) {
    int32_t now = LowByte(record, field.number);
    record.SetNumber(field.number, now == field.yes ? 0 : field.yes);
}

void NextClass(PlayerRecord& record) {
    int32_t now = record.Number(PlayerFields::Class);
    record.SetNumber(PlayerFields::Class, now >= 3 ? 1 : now + 1);
}

// Refills the hit points from HP Max and clears the listed marks, the death mark among them.
// Fights left, skill uses left, Flirted and Staying Inn are not touched.
void NewDay(PlayerRecord& record) {
    record.SetNumber(F::HitPoints, record.Number(F::HpMax));
    for (RecordNumber seen : {F::SeenMaster, F::SeenViolet, F::SeenDragon, F::SeenBard, F::PlayerDead})
        record.SetNumber(seen, 0);
}
