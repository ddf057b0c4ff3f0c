#include "shell/KeptEdits.h"

#include <functional>
#include <string>

#include "console/RecoveryBox.h"
#include "console/Screen.h"
#include "enemies/EnemySave.h"
#include "files/UnsavedEdits.h"
#include "formats/enemies/EnemyFile.h"
#include "formats/players/PlayerFile.h"
#include "players/PlayerSave.h"

namespace {

// The slot the main menu keeps its screen in around a tool.
constexpr int kMenuSlot = 1;

struct KeptFile {
    const char* file;
    std::function<bool(const UnsavedEdits&)> apply;  // false: left unsaved, keep them
};

}  // namespace

void OfferKeptEditsAtStart() {
    const KeptFile kept[] = {
        {kPlayerFileName, ApplyKeptPlayerEdits},
        {kEnemyFileName, ApplyKeptEnemyEdits},
    };
    for (const KeptFile& k : kept) {
        const std::optional<UnsavedEdits> edits = FindRecovery(k.file);
        if (!edits) continue;
        Screen::SaveScreen(kMenuSlot);
        if (!OfferKeptEdits(k.file) || k.apply(*edits)) RemoveRecovery(k.file);
        Screen::RestoreScreen(kMenuSlot);
    }
}
