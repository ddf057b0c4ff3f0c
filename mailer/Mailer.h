#pragma once
// The mailer: a message with colour codes and gift lines, appended to a
// player's mail file on Ctrl-Z. Esc leaves without writing anything.
#include "files/StateFolder.h"

class Mailer {
public:
    // The message being written is kept for a hang-up in state.
    explicit Mailer(const StateFolder& state) : state_(state) {}
    // Loads the players' names, or shows why there is no one to write to.
    void Init();
    // Chooses the recipient and runs the composer. Does nothing when Init
    // found no one.
    void Run();
    void Done();

private:
    StateFolder state_;
};
