#pragma once
// The editor of LORD's files of lines: the fight lines and the looks, one
// line a row as the game shows it, edited, inserted, deleted, moved and
// searched. Leaving always saves.
#include <string_view>

#include "files/StateFolder.h"
#include "formats/lines/LineFile.h"

// Opens fileName ("NORMSAY.DAT", "MLOOKS.DAT", ...) in the LORD folder until
// the sysop leaves; its save keeps the version it replaces, and its edits
// for a hang-up, in state. A name that is none of the five is told in a box.
void EditLineFile(const StateFolder& state, std::string_view fileName);

class LineListScreen {
public:
    LineListScreen(const StateFolder& state, const LineFileType& type) : state_(state), type_(&type) {}
    // Loads the file, or shows why there is nothing to edit.
    void Init();
    // The editing loop; saves when left. Does nothing when Init found nothing.
    void Run();
    void Done();

private:
    StateFolder state_;
    const LineFileType* type_;
};
