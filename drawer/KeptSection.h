#pragma once
// The drawer's unsaved canvas, kept after each key for a hang-up, SIGTERM
// or a closed window: the section's name, the section as loaded and the
// canvas; and at the next start saved back through the drawer's own save.
#include <optional>
#include <string>

#include "drawer/SaveDialog.h"
#include "saving/UnsavedEdits.h"
#include "widgets/RecoveryBox.h"

class SectionEditsHolder {
public:
    // The edits are held for a recovery file in state.
    explicit SectionEditsHolder(const StateFolder& state) : state_(state) {}
    // Holds the canvas as the edits of menu's section while it differs from
    // saved (the canvas as loaded or saved); holds nothing while no section
    // is loaded or nothing changed.
    void Follow(const LoadedMenu& menu, const MenuCanvas& canvas, const MenuCanvas& saved);

private:
    const StateFolder& state_;
    // The section as read is found again only when the file or the section changes.
    SharedMenuFile read_;
    MenuEntry entry_;
    std::string section_;
    std::optional<MenuCanvas> held_;
};

// The offer at start names the section and its file.
KeptEditsOffer KeptSectionOffer(const UnsavedEdits& edits);
// Asks the save's questions and saves the kept canvas into its section:
// at once while the section on disk is as it was loaded, after the
// changed-file box when it changed or is gone, anew when the file is gone.
// False when the sysop left the edits unsaved, to be offered again.
bool ApplyKeptSectionEdits(const StateFolder& state, const UnsavedEdits& edits);
