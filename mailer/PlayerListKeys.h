#pragma once
// What each key does in the mailer's list of players: the selection and the
// names shown move here; Enter and Esc come back as a command.
#include "console/KeyReader.h"

// The selected entry, its row in the box and the entries shown, all from 1.
struct ListView {
    int selection = 1;
    int windowRow = 1;
    int first = 1;
    int last = 1;
    int count = 0;
    int visible = 0;  // rows in the box

    ListView(int count, int visible);
};

enum class ListCommand { None, Choose, Cancel };

ListCommand ActOnListKey(ListView& view, PcKey key);
