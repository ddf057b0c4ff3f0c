/*
 * Runs a full-screen editor over one file of lines, with its state in a single object shared by
 * all the functions here. Init loads and checks the file and marks the state ready; Run then
 * draws, holds the edits so far and acts on one key at a time, and saves on leaving; Done clears
 * the state. The calls must come in that order, and only one such editor can be open at a time.
 * Selections and entries count from 1, the vector of lines from 0.
 */
#include "lines/LineListScreen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "console/KeyReader.h"
#include "console/MarkedText.h"
#include "console/Mouse.h"
#include "console/Page.h"
#include "console/PageBoxes.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "errors/RunTimeError.h"
#include "files/FileIo.h"
#include "files/FileTools.h"
#include "files/LordDirectory.h"
#include "lines/LineKeys.h"
#include "lines/LineListSave.h"
#include "lines/LineShown.h"
#include "text/NumberText.h"
#include "text/TextHelpers.h"
#include "widgets/AskBox.h"
#include "widgets/NameSearch.h"
#include "widgets/QuestionBox.h"
#include "widgets/SaveCheck.h"
#include "widgets/TextInput.h"

namespace {

constexpr int kNumberColumn = 3;
constexpr int kLastColumn = 79;
// Rows below the list: a rule, the line as the game shows it, the keys.
constexpr int kShownRows = 3;
// The three shown rows plus the rule above them and the keys line below; the two rows of the frame
// are not counted here.
constexpr int kRowsBelow = kShownRows + 2;
// LORD reads a line into a string of 255 characters.
constexpr int kLineRoom = 255;
constexpr int kFindRoom = 30;
constexpr char kMarker = '\x10';
// The free cells of the field, on its blue.
constexpr int kFieldFill = 3;

// Everything the screen keeps from Init to Done.
struct LineListState {
    const LineFileType* type = nullptr;
    // The file's bytes as loaded, left untouched by editing: holding and saving both measure the
    // edits against them.
    std::vector<uint8_t> read;
    LineFile file;
    ScrollList list{0, 1};
    std::string lastFind;
    // Set only at the end of a successful Init; Run does nothing without it.
    bool ready = false;
};
LineListState screen;

std::vector<FileLine>& Lines() { return screen.file.lines; }

int Count() { return static_cast<int>(Lines().size()); }

// Needs at least one line, so callers check Count() or have just inserted one. Selection 1 is
// index 0.
FileLine& Selected() { return Lines()[static_cast<size_t>(screen.list.selection - 1)]; }

std::optional<std::string> NoMarker(std::string_view, char) { return std::nullopt; }

int NumberWidth() { return std::max(3, static_cast<int>(NumberText(Count()).size())); }

// The text moves right as the numbers grow: with up to 999 lines it starts in column 3 + 3 + 1 =
// 7, with 1000 lines in column 8.
int TextColumn() { return kNumberColumn + NumberWidth() + 1; }

// Draws one entry, counted from 1, which must exist. The marker, number and text each set their
// own colours, and the strip is filled before the text so that nothing of a longer line stays
// behind it.
void DrawLine(int entry, int row) {
    const bool selected = entry == screen.list.selection;
    Screen::SetColors(15, 3);
    PagePutChar(kNumberColumn - 1, row, selected ? kMarker : ' ');
    if (selected)
        Screen::SetColors(15, 1);
    else
        Screen::SetColors(11, 3);
    const std::string number = NumberText(entry);
    PageWrite(kNumberColumn, row, RepeatChar(NumberWidth() - static_cast<int>(number.size()), ' ') + number);
    // Codes set their colour on black: the text gets a black strip.
    Screen::SetColors(2, 0);
    PageFill(TextColumn(), row, kLastColumn, row, ' ');
    PageWriteMarked(TextColumn(), row, ShownInOneRow(Lines()[static_cast<size_t>(entry - 1)].text), NoMarker,
                    kLastColumn);
}

// Clears all its rows first, since the line shown before may have taken more of them. Rows of a
// line beyond the third are not drawn.
void DrawShown(int top) {
    Screen::SetColors(2, 0);
    PageFill(2, top, kLastColumn, top + kShownRows - 1, ' ');
    if (Count() == 0) return;
    const std::vector<std::string> rows = ShownRows(Selected().text);
    for (int r = 0; r < kShownRows && r < static_cast<int>(rows.size()); ++r) {
        Screen::SetColors(2, 0);
        PageWriteMarked(3, top + r, rows[static_cast<size_t>(r)], NoMarker, kLastColumn);
    }
}

void Draw() {
    const int rows = Screen::Rows();
    Screen::SetColors(11, 3);
    FramedBox(1, 1, 80, rows, " " + std::string(screen.type->fileName) + ": " + std::string(screen.type->about) + " ");
    // The first entry in the window goes on row 2, just under the frame's top.
    for (int entry = screen.list.first; entry <= screen.list.Last(); ++entry)
        DrawLine(entry, entry - screen.list.first + 2);
    if (Count() == 0) {
        Screen::SetColors(15, 3);
        PageWrite(TextColumn(), 2, "No lines. Ins adds one.");
    }
    // With 25 rows the rule is on row 20, the shown line on 21 to 23, the keys on 24 and the
    // frame's bottom on 25.
    const int rule = rows - kRowsBelow;
    Screen::SetColors(11, 3);
    PageWrite(2, rule, RepeatChar(78, '\xC4'));
    if (Count() > 0)
        PageWrite(3, rule,
                  " Line " + NumberText(screen.list.selection) + " of " + NumberText(Count()) +
                      " as the game shows it (`e " + std::string(kFirstSampleName) + ", `g " +
                      std::string(kSecondSampleName) + ") ");
    DrawShown(rule + 1);
    Screen::SetColors(7, 3);
    PageWrite(3, rows - 1, kLineKeysHelp);
}

// Must give the same row as the one Draw passes to DrawLine, or the edit field opens over another
// line.
int ListRow() { return screen.list.WindowRow() + 1; }

// The selected line's text edited in place (as it was after Esc).
void EditSelected() {
    Selected().text =
        EditText(TextColumn(), ListRow(), Selected().text, kLineRoom, kLastColumn - TextColumn() + 1, kFieldFill);
}

// The list after lines came or went: the window stays where it was as far as it can.
void ResizeList(int selection) {
    // The old top entry is kept unless the list became too short for it. With 18 rows visible and
    // 30 lines the highest top is 13; after a delete leaves 29 it is 12. A list shorter than the
    // window starts at 1.
    const int first = screen.list.first;
    screen.list = ScrollList(Count(), Screen::Rows() - kRowsBelow - 2);
    screen.list.first = std::clamp(first, 1, std::max(1, Count() - screen.list.visible + 1));
    screen.list.Select(selection);
}

void Insert() {
    const int at = Count() == 0 ? 0 : screen.list.selection;
    Lines().insert(Lines().begin() + at, FileLine{"", FileLineEnd(screen.file)});
    ResizeList(at + 1);
    // The new row has to be on the display before its text is edited in place there.
    Draw();
    PageShow();
    EditSelected();
    // Left empty, the new line is no line.
    if (Selected().text.empty()) {
        Lines().erase(Lines().begin() + at);
        ResizeList(at);
    }
}

void Delete() {
    if (Count() == 0) return;
    const std::string which = "Delete line " + NumberText(screen.list.selection) + "?";
    if (AskInBox(" Delete Line ", {which}, {{'Y', "Yes, delete it"}, {'N', "No, keep it"}}, 0, 'N') != 'Y') return;
    // The number is kept, so after the delete it stands for the line that followed.
    const int at = screen.list.selection;
    Lines().erase(Lines().begin() + at - 1);
    ResizeList(at);
}

void Move(int step) {
    const int from = screen.list.selection;
    const int to = from + step;
    if (Count() == 0 || to < 1 || to > Count()) return;
    std::swap(Lines()[static_cast<size_t>(from - 1)], Lines()[static_cast<size_t>(to - 1)]);
    // The selection follows the moved line, so pressing the key again carries it further. At
    // either end of the list nothing moves.
    screen.list.Select(to);
}

void Find() {
    const auto typed = AskInBox(" Find Line ", "Line holds: ", screen.lastFind, kFindRoom);
    if (!typed || typed->empty()) return;
    screen.lastFind = *typed;
    std::vector<std::string> texts;
    texts.reserve(Lines().size());
    for (const FileLine& line : Lines()) texts.push_back(line.text);
    // The search works with indexes from 0, hence one less going in and one more coming out; a
    // negative result means no line matched.
    const int found = NextNameWith(texts, screen.list.selection - 1, *typed);
    if (found < 0)
        TellInBox(" Find Line ", {"No line holds \"" + *typed + "\"."});
    else
        screen.list.Select(found + 1);
}

// Returns true when the sysop leaves.
bool ActOnKey() {
    const LineCommand command = ActOnLineKey(screen.list, ReadPcKey());
    switch (command) {
        case LineCommand::Edit:
            if (Count() > 0) EditSelected();
            break;
        case LineCommand::Insert:
            Insert();
            break;
        case LineCommand::Delete:
            Delete();
            break;
        case LineCommand::MoveUp:
        case LineCommand::MoveDown:
            Move(command == LineCommand::MoveUp ? -1 : 1);
            break;
        case LineCommand::Find:
            Find();
            break;
        case LineCommand::Help:
            TellInBox(" Line Editor Keys ", LineKeysBox());
            break;
        case LineCommand::Leave:
            return true;
        case LineCommand::None:
            break;
    }
    return false;
}

// What the file holds that a save will change without an edit being made.
void TellCountMismatch() {
    const std::optional<FileLine>& count = screen.file.count;
    // A file without a count line has nothing to compare. This only tells of the difference and
    // changes no line.
    if (!count || CountIn(*count) == Lines().size()) return;
    TellInBox(" " + std::string(screen.type->fileName) + " ",
              {"Its count line says " + count->text + ", but", NumberText(Count()) + " lines follow it.",
               "An edit saves the count of the lines."});
}

// Each refusal is explained in a box before nothing is returned. The bytes go out through read
// even when the lines are then refused, so the caller goes by the result alone.
std::optional<LineFile> Open(const std::string& path, std::vector<uint8_t>& read) {
    const std::string name(screen.type->fileName);
    if (!FileTools::Exists(path)) {
        TellInBox(" " + name + " ", {name + " is not in the LORD folder."});
        return std::nullopt;
    }
    try {
        read = ReadWholeFile(path, kLineFileLimit);
    } catch (const RunTimeError& e) {
        TellInBox(" " + name + " ", {name + " cannot be read:", e.what()});
        return std::nullopt;
    }
    LineFile file = ReadLineFile(*screen.type, read);
    if (const std::optional<std::string> fault = EditFault(*screen.type, file)) {
        TellInBox(" " + name + " ", {*fault + ":", "its lines cannot be told apart, so", "it is not opened."});
        return std::nullopt;
    }
    return file;
}

}  // namespace

void LineListScreen::Init() {
    PageFromDisplay();
    screen = {};
    // Set before Open, which takes the file's name and format from the shared state.
    screen.type = type_;
    const std::string path = LordFile(type_->fileName);
    std::optional<LineFile> opened = Open(path, screen.read);
    if (!opened || !SaveableOrExplain(path, type_->fileName)) return;
    screen.file = std::move(*opened);
    screen.ready = true;
}

void LineListScreen::Run() {
    if (!screen.ready) return;
    const HiddenPointer hidden;
    SetTextWindow(1, 1, 80, Screen::Rows());
    ResizeList(1);
    TellCountMismatch();
    do {
        bool leave = false;
        while (!leave) {
            Draw();
            PageShow();
            // Done on every pass before waiting for a key, so that an end from outside during the
            // wait finds the latest finished edit held.
            HoldLineEdits(state_, *type_, screen.read, screen.file);
            leave = ActOnKey();
        }
    } while (SaveLineEdits(state_, *type_, screen.read, screen.file) == SaveOutcome::BackToTool);
}

void LineListScreen::Done() { screen = {}; }

void EditLineFile(const StateFolder& state, std::string_view fileName) {
    const LineFileType* type = LineFileTypeNamed(fileName);
    if (!type) {
        TellInBox(" Lines ", {std::string(fileName) + " is no file of lines VEX edits."});
        return;
    }
    LineListScreen tool(state, *type);
    tool.Init();
    tool.Run();
    tool.Done();
}
