#pragma once
// What each key does in the mailer's list of players: the selection and the
// names shown move here; keys that need a screen come back as a command.
#include <string>
#include <vector>

#include "console/KeyReader.h"
#include "widgets/ScrollList.h"

struct ListView {
    ScrollList list;
    std::string typed;     // the start of a name typed so far
    std::string lastFind;  // F3 offers it again, for the next match

    ListView(int count, int visible) : list(count, visible) {}
};

// Help, Jump and Find are on keys the game's own mailer leaves free: F1 to F3.
enum class ListCommand { None, Choose, Cancel, Help, Jump, Find };

// Arrows, PgUp, PgDn, Home and End move the selection; typing jumps to the
// first name that starts with what was typed since the last other key (a
// character no name goes on with starts again from that character).
ListCommand ActOnListKey(ListView& view, const std::vector<std::string>& names, PcKey key);
