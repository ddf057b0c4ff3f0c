#pragma once
// The player editor's 39 fields: where each stands, how its value reads and
// what Enter does to it. The command line edits by the same table.
#include <array>
#include <cstdint>
#include <string>

#include "formats/players/PlayerFile.h"
#include "formats/players/PlayerRecord.h"

enum class ValueForm {
    ColourText,  // written by the colour-code writer
    ProperCase,
    Text,
    Plain,
    Grouped,
    Money,
    YesNo,
    Gender,
    ClassName,
    Spouse,  // written by the colour-code writer
    Skill,
};

enum class EditKind { Text, Number, Toggle, NextClass };

struct EditorField {
    const char* label;  // 15 characters
    int column, row;    // of the label; the value stands 16 columns right of it
    ValueForm form;
    EditKind edit;
    RecordText text{};          // Text fields
    RecordNumber number{};      // every other field
    int32_t low = 0, high = 0;  // Number bounds
    int32_t yes = 5;            // YesNo and Toggle
    bool highIsHpMax = false;   // Hit Points may not exceed HP Max

    int ValueColumn() const { return column + 16; }
    // Cells up to the other column's labels, or up to the frame.
    int ValueRoom() const { return (column < kRightColumn ? kRightColumn : kFrameColumn) - ValueColumn(); }

    static constexpr int kRightColumn = 40;
    static constexpr int kFrameColumn = 80;
};

inline constexpr int kEditorFieldCount = 39;
// Field n (1..39) is EditorFieldTable()[n - 1].
const std::array<EditorField, kEditorFieldCount>& EditorFieldTable();
const EditorField& EditorFieldAt(int number);

// The value as the screen shows it; ColourText and Spouse keep their colour codes.
std::string FieldValueText(const PlayerRecord& record, const EditorField& field, const PlayerTable& table);
int32_t NumberHigh(const PlayerRecord& record, const EditorField& field);
void ToggleField(PlayerRecord& record, const EditorField& field);
void NextClass(PlayerRecord& record);
// Hit points back to the maximum and the day's encounters forgotten.
void NewDay(PlayerRecord& record);
// A grouped number whose sign stands outside the groups.
std::string SignedGrouped(int32_t value);
