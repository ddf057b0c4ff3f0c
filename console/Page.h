#pragma once
// The off-screen page: 80 x 50 cells composed by the tools, shown with PageShow.
#include <array>
#include <cstdint>
#include <string_view>

extern std::array<uint8_t, 8000> OffscreenPage;

void PageWrite(int x, int y, std::string_view text);
void PageWriteCentred(int col, int row, std::string_view text);
void PagePutChar(int x, int y, char ch);
void PageFill(int x1, int y1, int x2, int y2, char ch);
void PageClearRow(int row);
// A drop-shadow cell: attribute 8 (dark grey on black), the character kept.
// Cells outside the page are left alone.
void PageShade(int x, int y);
void PageShow();
// Copies the display's first 8000 bytes into the page.
void PageFromDisplay();

// Keeps the page as it is and puts it back when it goes: a box or a screen
// shown over a tool leaves nothing of itself behind in the tool's page.
class KeptPage {
public:
    KeptPage() : kept_(OffscreenPage) {}
    ~KeptPage() { OffscreenPage = kept_; }
    KeptPage(const KeptPage&) = delete;
    KeptPage& operator=(const KeptPage&) = delete;

private:
    std::array<uint8_t, 8000> kept_;
};
