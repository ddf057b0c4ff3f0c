#include "drawer/ModemPreview.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "drawer/ArtImport.h"
#include "drawer/BottomQuestion.h"
#include "formats/menus/MenuLoader.h"
#include "formats/menus/MenuSaveChecks.h"
#include "formats/menus/MenuSaver.h"
#include "text/NumberText.h"

namespace {

// LORD draws its screens in 24 lines; the loader's cursor-down stops there.
constexpr int kViewLines = 24;
constexpr int kStatusRow = kViewLines + 1;

// The view follows the line being drawn, as a caller's screen scrolls.
void ShowView(const MenuCanvas& canvas, const LoaderState& loader) {
    const int top = std::clamp(loader.Line - kViewLines + 1, 1, kCanvasLines - kViewLines + 1);
    auto cells = Screen::CellBuffer();
    for (int row = 1; row <= kViewLines; ++row) {
        const auto line = canvas.Line(top + row - 1);
        std::memcpy(&cells[static_cast<size_t>(Screen::CellOffset(1, row) - 1)], line.data(), line.size_bytes());
    }
}

void Status(std::string_view text) {
    Screen::SetColors(0, 7);
    const std::string shown(text.substr(0, 79));
    Screen::WriteAt(1, kStatusRow, shown + RepeatChar(79 - static_cast<int>(shown.size()), ' '));
}

}  // namespace

void PlayPreview(std::string_view body, int bytesPerSecond) {
    Screen::ShowCursor(false);
    Screen::SetColor(7);
    ClearTextWindow();
    MenuCanvas shown;
    LoaderState loader;
    loader.ScreenRows = kViewLines;
    StartLoad(loader);
    Status(bytesPerSecond == 0 ? std::string(" Unlimited speed: any key stops")
                               : " " + NumberText(bytesPerSecond) + " bytes a second: any key stops");
    const auto start = std::chrono::steady_clock::now();
    size_t fed = 0;
    while (fed < body.size()) {
        size_t due = body.size();
        if (bytesPerSecond > 0) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            due = std::min(body.size(), static_cast<size_t>(elapsed.count() * bytesPerSecond));
        }
        LoadBody(shown, loader, body.substr(fed, due - fed));
        fed = due;
        if (fed == body.size()) break;
        ShowView(shown, loader);
        if (KeyWaiting()) {
            ReadPcKey();
            return;
        }
    }
    FinishBody(shown, loader);
    ShowView(shown, loader);
    Status(" The end: any key returns to the drawer");
    ReadPcKey();
}

void PreviewDialog(const MenuCanvas& canvas, int screenRows) {
    const char format = AskLetter(screenRows, "Preview With (L)ORD Colour Codes, Or In (A)NSI: ", "LA");
    if (format == 0) return;
    const char speed = AskLetter(screenRows, "Bytes A Second: (1) 2400, (2) 9600, (3) 38400, (4) Unlimited: ", "1234");
    if (speed == 0) return;
    const int lastLine = LastLineHoldingAnything(canvas);
    const std::string body = format == 'L' ? ColourCodeBody(canvas, lastLine) : AnsiBody(canvas, lastLine);
    PlayPreview(body, kPreviewSpeeds[speed - '1']);
}
