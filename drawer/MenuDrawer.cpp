#include "drawer/MenuDrawer.h"

#include <cstring>
#include <optional>
#include <string>

#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "drawer/ArtTransfer.h"
#include "drawer/ColourPicker.h"
#include "drawer/DrawerHelp.h"
#include "drawer/DrawerSession.h"
#include "drawer/DrawerStatusLine.h"
#include "drawer/DrawingKeys.h"
#include "drawer/KeptSection.h"
#include "drawer/MenuChooser.h"
#include "drawer/ModemPreview.h"
#include "drawer/SaveDialog.h"
#include "drawer/SectionsDialog.h"
#include "files/FileTools.h"
#include "formats/menus/MenuFileDisk.h"
#include "widgets/QuestionBox.h"
#include "widgets/SaveCheck.h"

namespace {

// One canvas for the program; every run of the drawer starts it blank.
MenuCanvas canvas;
int screenRows = 25;

void MissingFileBox() {
    Screen::ShowCursor(false);
    Screen::SetColors(9, 1);
    Screen::Box(20, 10, 60, 14, 1);
    Screen::SetColors(15, 1);
    Screen::WriteCentred(11, "LORDTXT.DAT file MUST be present to run");
    Screen::WriteCentred(12, "the menu editor.");
    Screen::WriteCentred(13, "Press any key to exit.");
    ReadPcKey();
}

// Colours swapped and steady, so a marked cell stands out whatever it holds.
uint8_t Inverted(uint8_t attribute) { return static_cast<uint8_t>(((attribute & 7) << 4) | ((attribute >> 4) & 7)); }

// The canvas lines in view, cell for cell, onto display rows 1 to ScreenRows
// - 1; the marked block inverted.
void ShowCanvas(const DrawerSession& session) {
    const EditorState& state = session.state;
    const std::optional<CanvasRect> marked = session.Marked();
    auto cells = Screen::CellBuffer();
    for (int row = 1; row <= state.ViewRows(); ++row) {
        const int lineNumber = state.ViewTop + row - 1;
        const auto line = canvas.Line(lineNumber);
        const size_t offset = static_cast<size_t>(Screen::CellOffset(1, row) - 1);
        std::memcpy(&cells[offset], line.data(), line.size_bytes());
        if (!marked || lineNumber < marked->top || lineNumber > marked->bottom) continue;
        for (int column = marked->left; column <= marked->right; ++column) {
            uint8_t& attribute = cells[offset + static_cast<size_t>(column - 1) * 2 + 1];
            attribute = Inverted(attribute);
        }
    }
}

// Alt-L and Alt-X with changes not saved: save first, leave them, or stay.
enum class UnsavedAnswer { Save, Leave, Stay };

UnsavedAnswer AskAboutUnsavedChanges(const std::string& menuName) {
    if (menuName.empty()) {
        const char answer = AskInBox("Unsaved Drawing", {"The drawing on the canvas is saved nowhere."},
                                     {{'L', "Leave it, it is lost"}, {'S', "Stay in the drawer"}}, 'S', 'S');
        return answer == 'L' ? UnsavedAnswer::Leave : UnsavedAnswer::Stay;
    }
    const char answer = AskInBox(
        "Unsaved Changes", {"The changes to " + menuName + " are not saved yet."},
        {{'Y', "Yes, save them first"}, {'N', "No, leave them unsaved"}, {'S', "Stay in the drawer"}}, 'Y', 'S');
    return answer == 'Y' ? UnsavedAnswer::Save : answer == 'N' ? UnsavedAnswer::Leave : UnsavedAnswer::Stay;
}

class DrawerLoop {
public:
    DrawerLoop(const DrawerFonts& fonts, const StateFolder& state)
        : fonts_(fonts), state_(state), files_(LordMenuFiles()), kept_(state) {
        session_.state.ScreenRows = screenRows;
        saved_ = canvas;
    }

    void Run() {
        while (!exit_) {
            SetTextWindow(1, 1, 80, screenRows);
            Screen::ShowCursor(false);
            ShowCanvas(session_);
            WriteStatusLine(session_.state, menu_.Entry.Name, session_.fillPending);
            MoveCursor(session_.state.EditColumn, session_.state.EditRow);
            if (session_.state.InsertMode)
                Screen::SetCursorShape(1, 7);
            else
                Screen::SetCursorShape(6, 7);
            Carry(ActOnSessionKey(session_, ReadPcKey()));
            kept_.Follow(menu_, canvas, saved_);
        }
        // Left: saved, or left unsaved on purpose.
        PendingEdits::Drop();
    }

private:
    void Carry(EditorCommand command) {
        switch (command) {
            case EditorCommand::Help:
                ShowDrawerHelp(screenRows, fonts_);
                break;
            case EditorCommand::Load:
                if (MayLeaveCanvas()) Load();
                break;
            case EditorCommand::Save:
                Save();
                break;
            case EditorCommand::Exit:
                exit_ = MayLeaveCanvas();
                break;
            case EditorCommand::Colours:
                ChooseColour(session_.state, canvas);
                break;
            case EditorCommand::Import:
                ImportArtDialog(session_, screenRows);
                break;
            case EditorCommand::Export:
                ExportArtDialog(state_, session_, menu_.Entry.Name, screenRows);
                break;
            case EditorCommand::Preview:
                PreviewDialog(canvas, screenRows);
                break;
            case EditorCommand::Sections:
                if (SectionsDialog(state_, cache_, files_, menu_, canvas, screenRows)) saved_ = canvas;
                break;
            case EditorCommand::None:
                break;
        }
    }

    bool Save() {
        if (SaveMenu(state_, files_, menu_, canvas, screenRows) != SaveOutcome::Saved) return false;
        saved_ = canvas;
        return true;
    }

    // True when the canvas may be replaced or left: nothing changed since
    // the last load or save, or the sysop has said what to do with it.
    bool MayLeaveCanvas() {
        if (canvas == saved_) return true;
        switch (AskAboutUnsavedChanges(menu_.Entry.Name)) {
            case UnsavedAnswer::Save:
                return Save();
            case UnsavedAnswer::Leave:
                return true;
            case UnsavedAnswer::Stay:
                return false;
        }
        return false;
    }

    void Load() {
        std::optional<MenuEntry> chosen = ChooseMenu(cache_, files_, screenRows);
        loader_.Column = 1;
        loader_.Line = 1;
        session_.state.EditColumn = 1;
        session_.state.EditRow = 1;
        if (!chosen) return;
        // LORDTXT.DAT was checked on the way in; the others only now.
        if (chosen->EntrySource != MenuSource::Txt &&
            !SaveableOrExplain(files_.Of(chosen->EntrySource), MenuFileName(*chosen)))
            return;
        loader_.ScreenRows = screenRows;
        MenuLoad load = LoadMenu(canvas, loader_, cache_, files_, *chosen);
        menu_ = {std::move(*chosen), std::move(load.file), loader_.LinesDropped, std::nullopt};
        saved_ = canvas;
        // Undo goes back as far as the loaded section, never across a load.
        session_.history.Clear(session_.Place());
        session_.mark.mode = BlockMark::Mode::None;
        session_.iceColours = false;
        session_.nineDotCells.reset();
    }

    const DrawerFonts& fonts_;
    const StateFolder& state_;
    MenuFilePaths files_;
    MenuFileCache cache_;  // the chooser and the loads read a file only when it changed
    DrawerSession session_{canvas};
    LoaderState loader_;
    LoadedMenu menu_;   // no name until a menu is loaded
    MenuCanvas saved_;  // the canvas as last loaded or saved
    SectionEditsHolder kept_;
    bool exit_ = false;
};

}  // namespace

void MenuDrawer::Init(const DrawerFonts& fonts) {
    fonts_ = fonts;
    const std::string txt = LordMenuFiles().Txt;
    FilePresent = FileTools::Exists(txt);
    if (!FilePresent)
        MissingFileBox();
    else
        Editable = SaveableOrExplain(txt, kMenuTxtFileName);
    screenRows = Screen::Rows();
}

void MenuDrawer::Run() {
    if (!FilePresent || !Editable) return;
    // The whole screen blank, the status row too.
    SetTextWindow(1, 1, 80, screenRows);
    Screen::SetColor(7);
    ClearTextWindow();
    canvas.Clear();
    Screen::SetBrightBackgrounds(false);
    DrawerLoop(fonts_, state_).Run();
    Screen::SetColor(7);
    ClearTextWindow();
    Screen::SetBrightBackgrounds(true);
}
