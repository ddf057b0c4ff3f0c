#pragma once
// A field's value as the screen reads it, and the step Enter makes on a
// field that takes no input. Pure: no screen.
#include <span>
#include <string>

#include "records/RecordLayout.h"

// The usual readings, by kind: a text as stored, a number grouped by
// thousands, a toggle's word, a cycle's name (none outside its values).
std::string StoredText(const FieldShown& shown);
std::string GroupedValue(const FieldShown& shown);
std::string ToggleWord(const FieldShown& shown);
std::string CycleName(const FieldShown& shown);
// And the others a layout may choose for a field.
std::string ProperCaseText(const FieldShown& shown);  // "John O'Neil-smith"
std::string PlainValue(const FieldShown& shown);      // 12345
std::string MoneyValue(const FieldShown& shown);      // $-1,500.00

// By the field's look in the layout, else by its kind.
std::string ValueTextOf(const RecordLayout& layout, const FieldShown& shown);
// The same with the field's look already found (none: by its kind).
std::string ValueTextAs(const FieldLook* look, const FieldShown& shown);

// A toggle flips between 0 and its yes; a cycle steps to its next value,
// from its last (or above) to its first.
void StepField(std::span<uint8_t> record, const RecordField& field);
