#pragma once
// The two questions of a save (which encoding, how many lines), the
// questions before anything would be lost, and the rewrite of the menu's file.
#include <optional>
#include <string>
#include <string_view>

#include "formats/menus/MenuFileDisk.h"
#include "formats/menus/SectionText.h"
#include "widgets/ScreenSave.h"

// What the drawer knows of the menu's file.
struct LoadedMenu {
    MenuEntry Entry;
    SharedMenuFile Read;        // the file as the drawer last read or wrote it
    bool LinesDropped = false;  // the section goes on below the canvas
    // Edits kept from an earlier run know only their section as that run
    // read it; Read then holds no bytes.
    std::optional<std::string> KeptSection;

    // The section's header and body as read.
    std::string_view SectionAsRead() const {
        if (KeptSection) return *KeptSection;
        return SectionText(Read->Text(), Entry.Name, Entry.Occurrence);
    }
};

// Says what a save of lines 1 to lastLine in the format would not load
// back as drawn, and asks; the format to save in (the ANSI save may be
// offered instead of colour codes), or nothing for back to the drawing.
// The format itself when nothing would be lost.
std::optional<SaveFormat> FormatThatMaySave(const MenuCanvas& canvas, SaveFormat format, int lastLine);

// Saved when the file was written; menu.Read then holds what was written.
// Only when the section itself changed on disk since it was read is the
// sysop asked first: KeptTheirs when the sysop keeps the file as it is,
// BackToTool when a question was left with no save, LeftUnsaved when a
// failed save was given up.
// The version replaced, and a journal of a rewrite in place, go in state.
SaveOutcome SaveMenu(const StateFolder& state, const MenuFilePaths& files, LoadedMenu& menu, const MenuCanvas& canvas,
                     int screenRows);
