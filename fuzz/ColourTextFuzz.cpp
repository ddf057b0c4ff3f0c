// Any text through the colour-code writers, at any place on the screen and
// the off-screen page: nothing is written outside the text window or the
// writer's run of cells, and every character that is no code takes one cell.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>

#include "console/ColourText.h"
#include "console/Page.h"
#include "console/PageColourText.h"
#include "console/Screen.h"
#include "console/Startup.h"
#include "console/Teletype.h"
#include "console/core/Console.h"
#include "console/host/headless/HeadlessHost.h"
#include "fuzz/FuzzCheck.h"

namespace {

constexpr const char* kTarget = "colour text";
constexpr int kColumns = 80;
constexpr int kRows = 25;

// The characters a page writer draws: a known code takes none.
size_t DrawnCharacters(const std::string& text) {
    size_t drawn = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '`' && i + 1 < text.size() && PageCodeColour(text[i + 1]) >= 0)
            ++i;
        else
            ++drawn;
    }
    return drawn;
}

// The page writer, as a PC writing to video memory, runs on past column 80
// onto the next row: exactly the cells of that run change, one per drawn
// character, and none outside the page.
void CheckPage(FuzzedDataProvider& in, const std::string& text) {
    const int x = in.ConsumeIntegralInRange(-5, kColumns + 5);
    const int y = in.ConsumeIntegralInRange(1, kRows);
    OffscreenPage.fill(0);
    Screen::SetColors(7, 0);  // every colour a writer sets is nonzero: a drawn cell shows
    PageWriteColoured(x, y, text);
    const long first = (static_cast<long>(y) - 1) * kColumns + x - 1;
    const long end = first + static_cast<long>(DrawnCharacters(text));
    for (long cell = 0; cell < static_cast<long>(OffscreenPage.size()) / 2; ++cell) {
        const bool drawn = OffscreenPage[static_cast<size_t>(cell * 2 + 1)] != 0;
        FuzzCheck(drawn == (cell >= first && cell < end), kTarget,
                  drawn ? "the page writer wrote outside its run" : "a drawn character left its cell empty");
    }
}

void CheckTeletype(FuzzedDataProvider& in, const std::string& text) {
    const int x1 = in.ConsumeIntegralInRange(1, kColumns), y1 = in.ConsumeIntegralInRange(1, kRows);
    const int x2 = in.ConsumeIntegralInRange(x1, kColumns), y2 = in.ConsumeIntegralInRange(y1, kRows);
    Screen::SetColors(7, 0);
    SetTextWindow(1, 1, kColumns, kRows);
    ClearTextWindow();
    SetTextWindow(x1, y1, x2, y2);
    const std::array<uint8_t, 16000> before = Console::Vga().cells;
    WriteColoured(text);
    const auto& after = Console::Vga().cells;
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) {
            if (column >= x1 && column <= x2 && row >= y1 && row <= y2) continue;
            const size_t cell = static_cast<size_t>((row - 1) * kColumns + column - 1) * 2;
            FuzzCheck(after[cell] == before[cell] && after[cell + 1] == before[cell + 1], kTarget,
                      "the teletype writer wrote outside its window");
        }
    SetTextWindow(1, 1, kColumns, kRows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static HeadlessHost host;
    static const bool started = (StartProgramConsole(host), true);
    (void)started;
    FuzzedDataProvider in(data, size);
    const std::string text = in.ConsumeRandomLengthString(400);
    CheckPage(in, text);
    CheckTeletype(in, text);
    return 0;
}
