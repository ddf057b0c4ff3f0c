/*
 * Plays a canvas back as the stream of bytes a caller would receive. PreviewDialog asks for format
 * and speed and builds the body; PlayPreview feeds it to the menu loader in pieces sized by the
 * clock, drawing the view and a progress row between them. The loader draws on a canvas of its
 * own, so the one being edited is only read.
 */
#include "drawer/ModemPreview.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "console/KeyReader.h"
#include "console/Screen.h"
#include "console/Teletype.h"
#include "drawer/BottomQuestion.h"
#include "formats/menus/MenuLoader.h"
#include "formats/menus/MenuSaveChecks.h"
#include "formats/menus/MenuSaver.h"
#include "text/NumberText.h"

namespace {

// LORD draws its screens in 24 lines; the loader's cursor-down stops there.
constexpr int kViewLines = 24;
constexpr int kStatusRow = kViewLines + 1;
// The view is drawn at least this often while bytes come in.
constexpr int kFrameMs = 20;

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
    // Cut and padded to 79 columns, so a shorter text wipes out a longer one.
    const std::string shown(text.substr(0, 79));
    Screen::WriteAt(1, kStatusRow, shown + RepeatChar(79 - static_cast<int>(shown.size()), ' '));
}

// "34.8 s" under a minute, "4 min 38 s" from there.
std::string Duration(int64_t tenths) {
    if (tenths < 600) return GroupedNumber(tenths / 10) + "." + GroupedNumber(tenths % 10) + " s";
    // Rounded to whole seconds before the split, so the seconds never show as 60: 2775 tenths
    // become 278 seconds, 4 min 38 s.
    const int64_t seconds = (tenths + 5) / 10;
    return GroupedNumber(seconds / 60) + " min " + GroupedNumber(seconds % 60) + " s";
}

std::string Progress(int bitsPerSecond, size_t fed, size_t total) {
    const int perSecond = bitsPerSecond / kBitsPerCharacter;
    // Rounded up: 1000 bytes at 2400 bits a second, 240 bytes a second, take 42 tenths. The speed
    // must not be 0 here; PlayPreview leaves its loop first in that case.
    const auto tenths = static_cast<int64_t>((total * 10 + perSecond - 1) / perSecond);
    return " " + GroupedNumber(bitsPerSecond) + " bits a second, " + Duration(tenths) + ": " +
           GroupedNumber(static_cast<int64_t>(fed)) + " of " + GroupedNumber(static_cast<int64_t>(total)) +
           " bytes; any key stops";
}

}  // namespace

// Time runs from this call, so the clock is made after the questions are answered.
PreviewClock SteadyPreviewClock() {
    const auto start = std::chrono::steady_clock::now();
    return [start] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
}

void PlayPreview(std::string_view body, int bitsPerSecond, const PreviewClock& elapsed) {
    Screen::ShowCursor(false);
    Screen::SetColor(7);
    ClearTextWindow();
    MenuCanvas shown;
    LoaderState loader;
    loader.ScreenRows = kViewLines;
    StartLoad(loader);
    const int64_t perSecond = bitsPerSecond / kBitsPerCharacter;
    size_t fed = 0;
    while (fed < body.size()) {
        size_t due = body.size();
        int64_t now = 0;
        if (perSecond > 0) {
            now = elapsed();
            // Counted from the start rather than from the last frame, so fractions of a byte are
            // not lost: at 2400 bits a second 4 bytes are due after 20 ms and 9 after 40. The
            // clock must not run backwards, or due would fall below fed.
            due = std::min(body.size(), static_cast<size_t>(now * perSecond / 1000));
        }
        LoadBody(shown, loader, body.substr(fed, due - fed));
        fed = due;
        // At unlimited speed the first pass ends here, before the divisions by perSecond.
        if (fed == body.size()) break;
        ShowView(shown, loader);
        Status(Progress(bitsPerSecond, fed, body.size()));
        // Until the next byte is due, and never longer than a frame.
        const int64_t nextDue = (static_cast<int64_t>(fed + 1) * 1000 + perSecond - 1) / perSecond;
        // At 300 bits a second the first byte is due after 34 ms, so the wait is cut to 20 and the
        // next one is 14. The lower limit of 1 covers a byte already due.
        if (KeyArrivesWithin(static_cast<int>(std::clamp<int64_t>(nextDue - now, 1, kFrameMs)))) {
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
    // Enter is unlimited, the letter first.
    std::string letters = "U";
    std::string question = "Modem Speed:";
    for (size_t i = 0; i < std::size(kModemSpeeds); ++i) {
        // One digit for each speed, so the table can hold nine at most.
        letters += static_cast<char>('1' + i);
        question += " " + std::string(1, letters.back()) + "=" + NumberText(kModemSpeeds[i]);
    }
    question += " U=Unlimited: ";
    const char speed = AskLetter(screenRows, question, letters);
    if (speed == 0) return;
    const int lastLine = LastLineHoldingAnything(canvas);
    const std::string body = format == 'L' ? ColourCodeBody(canvas, lastLine) : AnsiBody(canvas, lastLine);
    // The digit leads back to the table: '3' is index 2, 2400 bits a second.
    PlayPreview(body, speed == 'U' ? 0 : kModemSpeeds[speed - '1'], SteadyPreviewClock());
}
