#pragma once
// What a key does in the line list: a move of the selection is made here;
// everything else comes back for the screen to act on.
#include <string>
#include <string_view>
#include <vector>

#include "console/KeyReader.h"
#include "widgets/ScrollList.h"

enum class LineCommand { None, Edit, Insert, Delete, MoveUp, MoveDown, Find, Help, Leave };

struct LineKey {
    PcKey key;
    LineCommand command;
};

// The command of the key; None, with the selection moved, for a moving key
// and for any key the list does not know.
LineCommand ActOnLineKey(ScrollList& list, PcKey key);
// The lines of the keys box, and the line of keys at the foot of the list.
std::vector<std::string> LineKeysBox();
inline constexpr std::string_view kLineKeysHelp =
    "Enter: Edit  Ins: Add  Del: Delete  ^\x18\x19: Move  F3: Find  F1: Keys  Esc: Save";
