/*
 * Turns a field's stored bytes into the text a screen shows, and steps the fields that Enter
 * changes without input. A reading chosen by the field's look comes first; otherwise the field's
 * kind picks one. The readings leave the record alone, and only the step writes to it.
 */
#include "records/FieldValues.h"

#include "records/FieldPlaces.h"
#include "text/NumberText.h"
#include "text/TextHelpers.h"

namespace {

int32_t Number(const FieldShown& shown) { return NumberIn(shown.Bytes(), shown.field.number); }

}  // namespace

std::string StoredText(const FieldShown& shown) { return TextIn(shown.Bytes(), shown.field.text); }

std::string GroupedValue(const FieldShown& shown) { return GroupedNumber(Number(shown)); }

std::string ToggleWord(const FieldShown& shown) {
    return std::string(shown.field.shown[ToggleIsYes(shown.Bytes(), shown.field) ? 1 : 0]);
}

std::string CycleName(const FieldShown& shown) {
    // The subtraction is done in 64 bits so that no stored number can overflow it. With low 1, a
    // stored 3 gives index 2, the third name; a stored 0 gives -1 and an empty text.
    const int64_t at = static_cast<int64_t>(Number(shown)) - shown.field.low;
    if (at < 0 || at >= static_cast<int64_t>(shown.field.names.size())) return "";
    return std::string(shown.field.names[static_cast<size_t>(at)]);
}

std::string ProperCaseText(const FieldShown& shown) { return Capitalised(StoredText(shown), true); }

std::string PlainValue(const FieldShown& shown) { return NumberText(Number(shown)); }

std::string MoneyValue(const FieldShown& shown) { return "$" + GroupedValue(shown) + ".00"; }

std::string ValueTextOf(const RecordLayout& layout, const FieldShown& shown) {
    return ValueTextAs(LookOf(layout, shown.field), shown);
}

std::string ValueTextAs(const FieldLook* look, const FieldShown& shown) {
    // A look may set only colours or the like, and then the kind still decides.
    if (look && look->text) return look->text(shown);
    switch (shown.field.kind) {
        case FieldKind::Text:
            return StoredText(shown);
        case FieldKind::Number:
            return GroupedValue(shown);
        case FieldKind::Toggle:
            return ToggleWord(shown);
        case FieldKind::Cycle:
            break;
    }
    return CycleName(shown);
}

// Text and number fields are left untouched.
void StepField(std::span<uint8_t> record, const RecordField& field) {
    if (field.kind == FieldKind::Toggle) {
        SetToggle(record, field, !ToggleIsYes(record, field));
    } else if (field.kind == FieldKind::Cycle) {
        const int32_t now = NumberIn(record, field.number);
        // Testing against high before adding brings a value above the range back too: with 1 to 3,
        // 2 becomes 3, while 3 and 9 both become 1. A value below low just goes up by one.
        SetNumberIn(record, field.number, now >= field.high ? field.low : now + 1);
    }
}
