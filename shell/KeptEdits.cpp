#include "shell/KeptEdits.h"

#include <functional>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "drawer/KeptSection.h"
#include "formats/lines/LineFile.h"
#include "formats/menus/MenuFileDisk.h"
#include "lines/LineListSave.h"
#include "mailer/KeptMessage.h"
#include "records/EnemyLayout.h"
#include "records/MasterLayout.h"
#include "records/PlayerLayout.h"
#include "records/RecordEditorSave.h"
#include "records/ShopLayout.h"
#include "saving/UnsavedEdits.h"
#include "widgets/RecoveryBox.h"

namespace {

// The slot the main menu keeps its screen in around a tool.
constexpr int kMenuSlot = 1;

struct KeptFile {
    std::string_view file;
    std::function<KeptEditsOffer(const UnsavedEdits&)> offer;
    std::function<bool(const StateFolder&, const UnsavedEdits&)> apply;  // false: left unsaved, keep them
};

KeptEditsOffer WholeFileOffer(const UnsavedEdits& edits) { return KeptFileOffer(edits.file); }

// A record file's edits, saved as its editor saves them.
KeptFile RecordFileKept(const RecordLayout& layout) {
    return {layout.format->fileName, WholeFileOffer, [&layout](const StateFolder& state, const UnsavedEdits& edits) {
                return ApplyKeptRecordEdits(state, layout, edits);
            }};
}

// The mailer's append keeps nothing in the state folder.
bool ApplyKeptMessageIn(const StateFolder&, const UnsavedEdits& edits) { return ApplyKeptMessage(edits); }

}  // namespace

void OfferKeptEditsAtStart(const StateFolder& state) {
    std::vector<KeptFile> kept = {
        RecordFileKept(kPlayerLayout),
        RecordFileKept(kEnemyLayout),
        RecordFileKept(kWeaponLayout),
        RecordFileKept(kArmourLayout),
        RecordFileKept(kMasterLayout),
        {kMenuTxtFileName, KeptSectionOffer, ApplyKeptSectionEdits},
        {kMenuExtFileName, KeptSectionOffer, ApplyKeptSectionEdits},
        {kMenuTrainFileName, KeptSectionOffer, ApplyKeptSectionEdits},
        {kKeptMessageName, KeptMessageOffer, ApplyKeptMessageIn},
    };
    for (const LineFileType& type : LineFileTypes())
        kept.push_back({type.fileName, WholeFileOffer, ApplyKeptLineEdits});
    for (const KeptFile& k : kept) {
        const std::optional<UnsavedEdits> edits = FindRecovery(state, k.file);
        if (!edits) continue;
        Screen::SaveScreen(kMenuSlot);
        const bool apply = OfferKeptEdits(k.offer(*edits));
        // The save's own questions come over the menu, not over the offer.
        Screen::RestoreScreen(kMenuSlot);
        if (!apply || k.apply(state, *edits)) RemoveRecovery(state, k.file);
        Screen::RestoreScreen(kMenuSlot);
    }
}
