#include "console/ChangedFileBox.h"

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "files/FileIo.h"

namespace {

// W or K; any other key is not an answer.
bool AskWriteOver() {
    for (;;) {
        const PcKey key = ReadPcKey();
        if (key.extended) continue;
        if (key.code == 'W' || key.code == 'w') return true;
        if (key.code == 'K' || key.code == 'k') return false;
    }
}

}  // namespace

bool MayWriteOver(const std::string& path, const std::vector<uint8_t>& read, std::string_view name) {
    if (FileStillHolds(path, read)) return true;
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(13, 9, 66, 16, " File Changed ");
    Screen::SetColors(15, 5);
    PageWriteCentred(40, 10, std::string(name) + " was changed by another program,");
    PageWriteCentred(40, 11, "perhaps the game, since you opened it.");
    Screen::SetColors(14, 5);
    PageWriteCentred(40, 13, "W  Write your edits over it");
    PageWriteCentred(40, 14, "K  Keep it as it is now: your edits are lost");
    PageShow();
    return AskWriteOver();
}
