/*
 * Takes a drawing through the questions of a save and then into its menu file. AskAndWrite asks in
 * a fixed order (lines below the canvas, format, last line, lines left out, cells that will not
 * load back) and the first refusal ends the save with nothing written. WriteSection then builds
 * the job, and its confirm callback puts the last checks to the file as it is at that time. The
 * LoadedMenu is changed only after the save has succeeded, so a refused or failed one leaves it
 * describing what was read before.
 */
#include "drawer/SaveDialog.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/KeyCodes.h"
#include "console/KeyReader.h"
#include "console/Screen.h"
#include "drawer/BottomQuestion.h"
#include "formats/menus/MenuSaveChecks.h"
#include "saving/MenuFileSave.h"
#include "text/NumberText.h"
#include "widgets/ChangedFileBox.h"
#include "widgets/ProblemBox.h"
#include "widgets/QuestionBox.h"
#include "widgets/ScreenSave.h"

namespace {

// Nothing on Esc. The second code of an extended key counts as a character
// too, so F7 (0x41) answers "A".
std::optional<SaveFormat> AskFormat(int screenRows) {
    ShowQuestion(screenRows, "Save With (L)ORD Colour Codes, Or In (A)NSI: ");
    // Any other key is passed over and the next one read, so only an answer or Esc ends the
    // question.
    for (;;) {
        switch (ReadPcKey().code) {
            case kKeyEnter:
            case 'L':
            case 'l':
                return SaveFormat::ColourCodes;
            case 'A':
            case 'a':
                return SaveFormat::Ansi;
            case kKeyEsc:
                return std::nullopt;
            default:
                break;
        }
    }
}

int AskLastLine(int screenRows, int suggested) {
    ShowQuestion(screenRows, "Save From Line 1 To Line: ");
    std::string text = NumberText(suggested);
    Screen::InputField(text, ' ', '\xB1', 3, 15, 1, 9);
    // Returned as typed, with no range check here; MayLeaveOutLines asks when it falls short of
    // the drawing.
    return NumberValue(text);
}

// Each guard below asks only when something would be lost; true means go on.
constexpr char kGoOn = 'S';

// Only kGoOn gives true, so however else the box ends, the file is kept.
bool KeepOrCut(std::string_view title, const std::vector<std::string>& lines, std::string cut) {
    return AskInBox(title, lines, {{'K', "Keep the file as it is"}, {kGoOn, std::move(cut)}}, 'K', 'K') == kGoOn;
}

bool BackOrSave(std::string_view title, const std::vector<std::string>& lines, std::string save) {
    return AskInBox(title, lines, {{'B', "Back to the drawing, nothing saved"}, {kGoOn, std::move(save)}}, 'B', 'B') ==
           kGoOn;
}

bool MayCutBelowCanvas(const LoadedMenu& menu) {
    if (!menu.LinesDropped) return true;
    return KeepOrCut("Taller Than The Canvas",
                     {menu.Entry.Name + " goes on below line " + std::to_string(kCanvasLines) + ", where the",
                      "drawer cannot follow. A save would cut it off there."},
                     "Save it cut off at line " + std::to_string(kCanvasLines));
}

bool MayLeaveOutLines(const MenuCanvas& canvas, int lastLine) {
    const int last = LastLineHoldingAnything(canvas);
    if (lastLine >= last) return true;
    return BackOrSave("Lines Left Out",
                      {"The drawing goes down to line " + std::to_string(last) + ", but this save",
                       "ends at line " + std::to_string(std::max(lastLine, 0)) + ": the lines below it are left out."},
                      "Save to line " + std::to_string(std::max(lastLine, 0)) + " all the same");
}

// The index must be that of the file about to be replaced, not of an older reading: the count
// decides whether anything is asked at all.
bool MayDropSectionsBehindEndMark(const MenuEntry& entry, const MenuFileIndex& index) {
    if (index.SectionsBehindEnd == 0) return true;
    return KeepOrCut("End Of File Mark",
                     {std::string(MenuFileName(entry)) + " has an end-of-file mark (Ctrl-Z) with " +
                          std::to_string(index.SectionsBehindEnd) + " section" +
                          (index.SectionsBehindEnd > 1 ? "s" : "") + " behind it.",
                      "The drawer reads nothing behind the mark: a save would remove them."},
                     "Save, and remove what is behind the mark");
}

// Writes the section into the file as it is now.
SaveOutcome WriteSection(const StateFolder& state, const MenuFilePaths& files, LoadedMenu& menu,
                         const MenuCanvas& canvas, SaveFormat format, int lastLine) {
    const MenuEntry& entry = menu.Entry;
    // Handed to the job and looked at only after the save; it may still be empty then, which is
    // why it is tested before it replaces menu.Read.
    SharedMenuFile written;
    const SaveJob job =
        MenuSectionSaveJob(state, files.Of(entry.EntrySource), entry, menu.Read, std::string(menu.SectionAsRead()),
                           SectionBody(format, canvas, lastLine), written);
    SaveDecisions decisions = ScreenDecisions(job.name, {});
    // Runs with the file's present bytes and those about to replace them; false stops the save. It
    // reads menu.Read, so that pointer must not change until SaveSettled has returned.
    decisions.confirm = [&](const std::vector<uint8_t>& now, const std::vector<uint8_t>& bytes) {
        // Unchanged, the file is the one already indexed.
        const MenuFileSnapshot fresh(now == menu.Read->Bytes() ? std::vector<uint8_t>() : now);
        if (!MayDropSectionsBehindEndMark(entry, now == menu.Read->Bytes() ? menu.Read->Index() : fresh.Index()))
            return false;
        // Measured on the finished bytes, since the new section can be longer than the one it
        // replaces.
        if (MenuFileFits(bytes)) return true;
        ProblemBox(std::string(MenuFileName(entry)) + " would grow too large for the tools",
                   "to read again: nothing was saved.");
        return false;
    };
    const SaveResult result = SaveSettled(state, job, decisions);
    if (result == SaveResult::KeptTheirs) return SaveOutcome::KeptTheirs;
    // Unchanged counts as saved: the file already holds these bytes, so the state below is brought
    // up to date as well.
    if (result != SaveResult::Saved && result != SaveResult::Unchanged) return SaveOutcome::BackToTool;
    if (written) menu.Read = std::move(written);
    // The file's section now ends where the canvas does, so the next save need not ask about a
    // cut.
    menu.LinesDropped = false;
    // Without this SectionAsRead would go on giving the text kept from the earlier run instead of
    // looking in the new Read.
    menu.KeptSection.reset();
    return SaveOutcome::Saved;
}

SaveOutcome AskAndWrite(const StateFolder& state, const MenuFilePaths& files, LoadedMenu& menu,
                        const MenuCanvas& canvas, int screenRows) {
    const MenuEntry& entry = menu.Entry;
    if (!MayCutBelowCanvas(menu)) return SaveOutcome::BackToTool;
    const std::optional<SaveFormat> asked = AskFormat(screenRows);
    if (!asked) return SaveOutcome::BackToTool;
    const int lastLine = AskLastLine(screenRows, LastLineHoldingAnything(canvas));
    if (!MayLeaveOutLines(canvas, lastLine)) return SaveOutcome::BackToTool;
    // Needs the last line, so it follows that question. It can answer ANSI where colour codes were
    // asked for, which is why the write below takes format and not asked.
    const std::optional<SaveFormat> format = FormatThatMaySave(canvas, *asked, lastLine);
    if (!format) return SaveOutcome::BackToTool;
    // Set by the callback when WriteSection returns. If SaveOrLeave gives false this value is
    // ignored and LeftUnsaved is returned instead.
    SaveOutcome outcome = SaveOutcome::BackToTool;
    // A save that fails keeps the drawing: the sysop may try again or go back to it.
    const bool done = SaveOrLeave(
        MenuFileName(entry), [&] { outcome = WriteSection(state, files, menu, canvas, *format, lastLine); },
        "Back to the drawing: it was not saved");
    return done ? outcome : SaveOutcome::LeftUnsaved;
}

}  // namespace

// Lists the cells that would change and lets the sysop go back, switch to ANSI or save regardless.
// Choosing ANSI calls the function again, because that format can have problems of its own. ANSI
// is not offered on that second round, so the recursion goes one level deep at most.
std::optional<SaveFormat> FormatThatMaySave(const MenuCanvas& canvas, SaveFormat format, int lastLine) {
    const LoadBackProblems problems = ProblemsLoadingBack(canvas, format, lastLine);
    if (!problems.Any()) return format;
    std::vector<std::string> lines = {"These cells will not load back as drawn:"};
    for (std::string& line : DescribedProblems(problems)) lines.push_back(std::move(line));
    std::vector<BoxAnswer> answers = {{'B', "Back to the drawing, nothing saved"}};
    if (format == SaveFormat::ColourCodes) answers.push_back({'A', "Save it in ANSI, which keeps every colour"});
    answers.push_back({kGoOn, "Save it all the same"});
    switch (AskInBox("Not As Drawn", lines, answers, 'B', 'B')) {
        case kGoOn:
            return format;
        case 'A':
            return FormatThatMaySave(canvas, SaveFormat::Ansi, lastLine);
        default:
            return std::nullopt;
    }
}

SaveOutcome SaveMenu(const StateFolder& state, const MenuFilePaths& files, LoadedMenu& menu, const MenuCanvas& canvas,
                     int screenRows) {
    // Without a name there is no section to write to, so no question is asked.
    if (menu.Entry.Name.empty()) return SaveOutcome::BackToTool;
    const SaveOutcome outcome = AskAndWrite(state, files, menu, canvas, screenRows);
    // Reached after refusals too, so the cursor has the same shape whatever the outcome.
    Screen::SetCursorShape(6, 7);
    return outcome;
}
