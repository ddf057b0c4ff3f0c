#pragma once
// The box that stops a delete while the game is played: it names who is in
// the game and says that deleting waits until nobody is.
#include <string_view>

#include "saving/GameInPlay.h"

enum class WhilePlaying {
    Wait,         // the players stay as they are (B, Enter, Esc)
    GoAhead,      // the sysop knows the game is down: its marks are left over (D)
    LeaveUnsaved  // only at a save: leave the editor, the edits lost (L)
};

// file is the file as the sysop knows it; atSave offers L as well. D is
// offered only where the game left marks and holds no lock.
WhilePlaying AskWhilePlaying(const GameInPlay& game, std::string_view file, bool atSave);
