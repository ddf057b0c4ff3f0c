/*
 * Settles the records that both sides changed by asking the sysop about them in turn.
 * ResolveConflicts walks the merged records, calls Ask for a conflict while no answer covers the
 * rest, and lets Take put the chosen version in place. Once an answer covers the rest, the
 * remaining conflicts are settled without a box.
 */
#include "widgets/ConflictBox.h"

#include <algorithm>

#include "console/KeyReader.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"

namespace {

enum class Choice { Mine, Theirs, AllMine, AllTheirs };

Choice Ask(std::string_view fileName, std::string_view record, int left) {
    PageFromDisplay();
    Screen::SetColors(13, 5);
    FramedBox(11, 8, 70, 18, " Changed By Both ");
    Screen::SetColors(15, 5);
    PageWriteCentred(40, 9, "The game changed " + std::string(fileName) + " while you edited it,");
    PageWriteCentred(40, 10, "and both of you changed this record:");
    Screen::SetColors(14, 5);
    PageWriteCentred(40, 11, record);
    Screen::SetColors(15, 5);
    if (left > 1) PageWriteCentred(40, 12, "(" + std::to_string(left) + " records are asked about)");
    Screen::SetColors(14, 5);
    PageWrite(20, 14, "M  Mine: keep your edits");
    PageWrite(20, 15, "G  The game's: keep it as it is on disk");
    PageWrite(20, 16, "A  Mine for this and all the rest");
    PageWrite(20, 17, "K  The game's for this and all the rest");
    PageShow();
    for (;;) {
        const PcKey key = ReadPcKey();
        // Skipped before the code is looked at, so an extended key cannot pass for one of the
        // letters.
        if (key.extended) continue;
        switch (key.code) {
            case 'M':
            case 'm':
                return Choice::Mine;
            case 'G':
            case 'g':
                return Choice::Theirs;
            case 'A':
            case 'a':
                return Choice::AllMine;
            case 'K':
            case 'k':
                return Choice::AllTheirs;
            // Other keys, Esc among them, leave the box waiting: there is no way out without a
            // choice.
            default:
                break;
        }
    }
}

// For the sysop's version taken stays as it is. theirs is reset in both cases, because an optional
// that was moved from still counts as holding a value.
void Take(MergedRecord& record, bool mine) {
    if (!mine) record.taken = std::move(record.theirs);
    record.theirs.reset();
}

}  // namespace

void ResolveConflicts(std::vector<MergedRecord>& merged, std::string_view fileName,
                      const std::function<std::string(const RecordBytes&)>& recordName) {
    // Counted once, then lowered after each conflict: with three, the first box says 3, the second
    // 2, and the last shows no count.
    int left =
        static_cast<int>(std::count_if(merged.begin(), merged.end(), [](const auto& r) { return r.Conflict(); }));
    std::optional<bool> all;  // mine for all the rest, or the game's
    for (MergedRecord& record : merged) {
        if (!record.Conflict()) continue;
        if (!all) {
            const Choice choice = Ask(fileName, recordName(*record.theirs), left);
            // After M or G all stays empty, so the next conflict is asked about again.
            if (choice == Choice::AllMine || choice == Choice::AllTheirs) all = choice == Choice::AllMine;
            Take(record, all ? *all : choice == Choice::Mine);
        } else {
            Take(record, *all);
        }
        --left;
    }
}
