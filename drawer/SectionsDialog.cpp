/*
 * Adds, renames and deletes sections in the two menu files. A new section is an ordinary save:
 * MakeSection prepares a LoadedMenu for it and passes it through SaveMenu. Rename and delete let
 * the sysop choose a section, read its file afresh, work out the whole changed text and give it to
 * WriteChanged together with the bytes it was made from. The current menu is touched only after a
 * write has succeeded, so leaving a question or failing to save keeps it as it was.
 */
#include "drawer/SectionsDialog.h"

#include <memory>
#include <string>
#include <vector>

#include "drawer/BottomQuestion.h"
#include "drawer/MenuChooser.h"
#include "formats/menus/SectionEdits.h"
#include "saving/MenuFileSave.h"
#include "text/TextHelpers.h"
#include "widgets/ProblemBox.h"
#include "widgets/SaveCheck.h"

namespace {

// A name typed in capitals, as LORD asks for its menus; nothing when it was
// left empty or refused (the refusal is said).
std::optional<std::string> AskNewName(int screenRows, std::string_view question, std::string_view file,
                                      const MenuSection* renamed = nullptr) {
    // The answer is put in capitals before any check; in a rename the present name stands in the
    // field to start from.
    const std::string name =
        UpperText(AskText(screenRows, question, renamed ? std::string(renamed->Name) : "", kSectionNameMax));
    if (name.empty()) return std::nullopt;
    const MenuFileIndex index = IndexMenuFile(file);
    // The holder's header is compared with that of the renamed section below, so a name held by a
    // different section still goes through WhyNotANewName.
    const MenuSection* holder = FindSection(index, name);
    // A section may take its own name in other letters.
    if (renamed != nullptr && holder != nullptr && holder->Header == renamed->Header) return name;
    if (const std::optional<std::string> why = WhyNotANewName(file, name)) {
        Tell(screenRows, "The name " + name + " " + *why + ". Press A Key");
        return std::nullopt;
    }
    return name;
}

bool MakeSection(const StateFolder& state, const MenuFilePaths& files, LoadedMenu& current, const MenuCanvas& canvas,
                 int screenRows) {
    const char which = AskLetter(screenRows, "New Section In (T) LORDTXT.DAT, Or In (E) LORDEXT.DAT: ", "TE");
    if (which == 0) return false;
    // Built apart from current, so each early return below leaves the menu on the canvas
    // untouched.
    LoadedMenu made;
    made.Entry.EntrySource = which == 'E' ? MenuSource::Ext : MenuSource::Txt;
    const std::string& path = files.Of(made.Entry.EntrySource);
    // Checked before the name is asked, so the sysop does not type one for a file that cannot be
    // saved.
    if (!SaveableOrExplain(path, MenuFileName(made.Entry))) return false;
    made.Read = std::make_shared<const MenuFileSnapshot>(ReadMenuFile(files, made.Entry));
    const std::optional<std::string> name = AskNewName(screenRows, "The New Section's Name: ", made.Read->Text());
    if (!name) return false;
    made.Entry.Name = *name;
    // The canvas becomes the new section's body, through the save's own questions.
    if (SaveMenu(state, files, made, canvas, screenRows) != SaveOutcome::Saved) return false;
    // Only a finished save makes the new section the current one; its Read then already holds the
    // file as written.
    current = std::move(made);
    return true;
}

// Writes the changed file; current follows it when it is the same file and
// the drawer had it as it was.
bool WriteChanged(const StateFolder& state, const MenuFilePaths& files, const MenuEntry& entry,
                  const std::vector<uint8_t>& before, const std::string& after, LoadedMenu& current) {
    // before must be the bytes that after was computed from. It goes into the job as the file as
    // read, and it decides below whether current may follow the change.
    if (!SaveableOrExplain(files.Of(entry.EntrySource), MenuFileName(entry))) return false;
    SharedMenuFile written;
    const SaveJob job = MenuFileSaveJob(state, files.Of(entry.EntrySource), entry, before,
                                        std::vector<uint8_t>(after.begin(), after.end()), written);
    SaveDecisions decisions = ScreenDecisions(job.name, {});
    // The file's present bytes are not needed here; only the size of the result can stop this
    // write.
    decisions.confirm = [&entry](const std::vector<uint8_t>&, const std::vector<uint8_t>& bytes) {
        if (MenuFileFits(bytes)) return true;
        ProblemBox(std::string(MenuFileName(entry)) + " would grow too large for the tools",
                   "to read again: nothing was changed.");
        return false;
    };
    const SaveResult result = SaveSettled(state, job, decisions);
    // False tells the callers to leave current's entry alone, since the section keeps its old name
    // or is still there.
    if (result != SaveResult::Saved && result != SaveResult::Unchanged) return false;
    // A save can succeed without filling written; the snapshot is then made from the text the file
    // was to hold.
    if (!written) written = std::make_shared<const MenuFileSnapshot>(std::vector<uint8_t>(after.begin(), after.end()));
    // If the drawer had read other bytes, its Read stays as it is: taking over the new file would
    // hide that its section may have changed since it was read.
    if (current.Read && current.Entry.EntrySource == entry.EntrySource && current.Read->Bytes() == before)
        current.Read = std::move(written);
    return true;
}

// A section the sysop chose in the chooser, with its file as it is now.
struct ChosenSection {
    MenuEntry entry;
    std::vector<uint8_t> file;
    MenuFileIndex index;
    // Valid only while index lives and stays in place, so the struct must not be copied and the
    // copy's pointer used after the first is gone.
    const MenuSection* section = nullptr;  // points into index
};

std::unique_ptr<ChosenSection> ChooseSection(MenuFileCache& cache, const MenuFilePaths& files, int screenRows) {
    const std::optional<MenuEntry> entry = ChooseMenu(cache, files, screenRows);
    if (!entry) return nullptr;
    // Made on the heap and handed on by pointer, so the index stays at one address while section
    // points into it.
    auto chosen = std::make_unique<ChosenSection>();
    chosen->entry = *entry;
    // Read again rather than taken from the cache, so the edit starts from the file as it is after
    // the choice. The section is then looked up in these bytes.
    chosen->file = ReadMenuFile(files, *entry);
    chosen->index = IndexMenuFile(AsText(chosen->file));
    chosen->section = FindSection(chosen->index, entry->Name, entry->Occurrence);
    // The section can be gone from the file by now; callers treat this like a choice that was
    // left.
    if (chosen->section == nullptr) return nullptr;
    return chosen;
}

void RenameSection(const StateFolder& state, MenuFileCache& cache, const MenuFilePaths& files, LoadedMenu& current,
                   int screenRows) {
    const std::unique_ptr<ChosenSection> picked = ChooseSection(cache, files, screenRows);
    if (!picked) return;
    const MenuEntry* chosen = &picked->entry;
    const std::vector<uint8_t>& file = picked->file;
    const MenuSection* section = picked->section;
    // Passing the section lets AskNewName offer its present name and accept that name in other
    // letters.
    const std::optional<std::string> name = AskNewName(screenRows, "Its New Name: ", AsText(file), section);
    if (!name) return;
    if (!WriteChanged(state, files, *chosen, file, RenamedSection(AsText(file), *section, *name), current)) return;
    if (current.Entry == *chosen) current.Entry.Name = *name;
}

// Nothing is removed before the sysop has said yes. What happens to current depends on whether it
// is the deleted section itself, a later one of the same name in the same file, or neither; in the
// last case its entry stays.
void DeleteSection(const StateFolder& state, MenuFileCache& cache, const MenuFilePaths& files, LoadedMenu& current,
                   int screenRows) {
    const std::unique_ptr<ChosenSection> picked = ChooseSection(cache, files, screenRows);
    if (!picked) return;
    const MenuEntry* chosen = &picked->entry;
    const std::vector<uint8_t>& file = picked->file;
    const MenuSection* section = picked->section;
    // A later section of the same name is named as the chooser names it.
    const std::string which =
        chosen->Occurrence > 0 ? chosen->Name + " (" + std::to_string(chosen->Occurrence + 1) + ")" : chosen->Name;
    // Occurrence counts from 0 and the sysop sees it from 1: the second section called MAIN has
    // Occurrence 1 and is asked about as "MAIN (2)".
    const std::string question = "Delete The Section " + which + " Of " + MenuFileName(*chosen) + "? (Y/N): ";
    if (!AskYesNo(screenRows, question)) return;
    if (!WriteChanged(state, files, *chosen, file, WithoutSection(AsText(file), *section), current)) return;
    const MenuEntry& on = current.Entry;
    if (on == *chosen) {
        // The canvas keeps the drawing; it belongs to no section now.
        current = LoadedMenu{};
    } else if (on.EntrySource == chosen->EntrySource && SameName(on.Name, chosen->Name) &&
               on.Occurrence > chosen->Occurrence) {
        // Sections of one name are told apart by their order. With the canvas on occurrence 2 and
        // occurrence 0 deleted, the same section is now occurrence 1; left at 2, the entry would
        // point past it.
        --current.Entry.Occurrence;
    }
}

}  // namespace

// True only for a new section that was saved. Rename and delete give false even when they succeed,
// because neither writes the canvas.
bool SectionsDialog(const StateFolder& state, MenuFileCache& cache, const MenuFilePaths& files, LoadedMenu& current,
                    const MenuCanvas& canvas, int screenRows) {
    switch (AskLetter(screenRows, "Section: (N)ew From The Canvas, (R)ename, Or (D)elete: ", "NRD")) {
        case 'N':
            return MakeSection(state, files, current, canvas, screenRows);
        case 'R':
            RenameSection(state, cache, files, current, screenRows);
            return false;
        case 'D':
            DeleteSection(state, cache, files, current, screenRows);
            return false;
        default:
            return false;
    }
}
