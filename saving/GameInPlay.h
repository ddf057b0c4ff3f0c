#pragma once
// Who is in the game now, for the changes that move records or positions:
// a delete shifts every later player's position and dropping deleted
// records moves every later record, and the game holds both for the players
// in it. So they wait until nobody plays.
#include <string>
#include <vector>

#include "formats/records/RecordFormat.h"

struct GameInPlay {
    std::vector<std::string> playing;  // the names of the records marked as in the game
    bool locked = false;               // another program holds a lock on the file
    bool Any() const { return locked || !playing.empty(); }
    // Only marks: a game that crashed leaves them for good, and the sysop
    // who knows it is down may go ahead. A lock is a program still running.
    bool OnlyMarks() const { return !locked && !playing.empty(); }
};

// The file at path as it is now; nobody for a file that has no such mark
// or is missing.
GameInPlay WhoPlays(const RecordFormat& format, const std::string& path);
