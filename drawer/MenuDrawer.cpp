#include "drawer/MenuDrawer.h"

#include <cstring>
#include <optional>

#include "console/KeyReader.h"
#include "console/SaveCheck.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "drawer/DrawerHelp.h"
#include "drawer/DrawerStatusLine.h"
#include "drawer/DrawingKeys.h"
#include "drawer/MenuChooser.h"
#include "drawer/SaveDialog.h"
#include "files/FileTools.h"
#include "formats/menus/MenuFiles.h"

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

// The canvas lines in view, cell for cell, onto display rows 1 to ScreenRows - 1.
void ShowCanvas(const EditorState& state) {
    auto cells = Screen::CellBuffer();
    for (int row = 1; row <= state.ViewRows(); ++row) {
        const auto line = canvas.Line(state.ViewTop + row - 1);
        const size_t offset = static_cast<size_t>(Screen::CellOffset(1, row) - 1);
        std::memcpy(&cells[offset], line.data(), line.size_bytes());
    }
}

class DrawerLoop {
public:
    explicit DrawerLoop(const DrawerFonts& fonts) : fonts_(fonts), files_(LordMenuFiles()) {
        state_.ScreenRows = screenRows;
    }

    void Run() {
        while (!exit_) {
            SetTextWindow(1, 1, 80, screenRows);
            Screen::ShowCursor(false);
            ShowCanvas(state_);
            WriteStatusLine(state_, menu_ ? menu_->Name : "");
            MoveCursor(state_.EditColumn, state_.EditRow);
            if (state_.InsertMode)
                Screen::SetCursorShape(1, 7);
            else
                Screen::SetCursorShape(6, 7);
            Carry(ActOnKey(state_, canvas, ReadPcKey()));
        }
    }

private:
    void Carry(EditorCommand command) {
        switch (command) {
            case EditorCommand::Help:
                ShowDrawerHelp(screenRows, fonts_);
                break;
            case EditorCommand::Load:
                Load();
                break;
            case EditorCommand::Save:
                if (menu_) SaveMenu(files_, *menu_, canvas, screenRows, read_);
                break;
            case EditorCommand::Exit:
                exit_ = true;
                break;
            case EditorCommand::None:
                break;
        }
    }

    void Load() {
        std::optional<MenuEntry> chosen = ChooseMenu(files_, screenRows);
        loader_.Column = 1;
        loader_.Line = 1;
        state_.EditColumn = 1;
        state_.EditRow = 1;
        if (!chosen) return;
        // LORDTXT.DAT was checked on the way in; LORDEXT.DAT only now.
        if (chosen->EntrySource == MenuSource::Ext && !SaveableOrExplain(files_.Ext, kMenuExtFileName)) return;
        menu_ = std::move(chosen);
        loader_.ScreenRows = screenRows;
        read_ = LoadMenu(canvas, loader_, files_, *menu_).file;
    }

    const DrawerFonts& fonts_;
    MenuFilePaths files_;
    EditorState state_;
    LoaderState loader_;
    std::optional<MenuEntry> menu_;
    std::vector<uint8_t> read_;  // the menu's file as last read or written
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
    DrawerLoop(fonts_).Run();
    Screen::SetColor(7);
    ClearTextWindow();
    Screen::SetBrightBackgrounds(true);
}
