/*
 * Checks how window pixels become mouse positions. The geometry tests call the pure functions with
 * numbers alone: fitting the picture, finding the cell under a pixel, translating button masks.
 * The WindowPointer tests push SDL mouse events through the pump and read the result from the
 * console's mouse driver, which counts 8 pixels to a cell whatever the cell's width on screen.
 */
#include <gtest/gtest.h>

#include "console/host/window/WindowGeometry.h"
#include "tests/window/OffscreenWindow.h"

namespace {

// The scale is the smaller whole quotient, and the space left over is halved. For 1439x800, 1439 /
// 720 gives 1, so the left edge is (1439 - 720) / 2 = 359. A window smaller than the picture gets
// negative offsets, which cut off both sides equally.
TEST(WindowGeometry, PictureTakesTheLargestWholeScaleCentred) {
    struct Case {
        int windowW, windowH, pictureW, pictureH;
        Viewport expected;
    };
    const Case cases[] = {
        {720, 400, 720, 400, {1, 0, 0, 720, 400}},      {1440, 800, 720, 400, {2, 0, 0, 1440, 800}},
        {1439, 800, 720, 400, {1, 359, 200, 720, 400}}, {1920, 1080, 640, 400, {2, 320, 140, 1280, 800}},
        {3000, 900, 720, 400, {2, 780, 50, 1440, 800}},  // the height decides
        {600, 300, 720, 400, {1, -60, -50, 720, 400}},   // never below one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitPicture(c.windowW, c.windowH, c.pictureW, c.pictureH), c.expected)
            << c.windowW << "x" << c.windowH << " for " << c.pictureW << "x" << c.pictureH;
    }
}

// At scale 2 a 9-pixel cell is 18 wide and 32 high. With the picture's left edge at 40, x = 57 is
// 17 pixels in and still column 1, while 58 starts column 2.
TEST(WindowGeometry, CellUnderAPixelCountsCellsOfTheScaledPicture) {
    const Viewport two{2, 40, 10, 1440, 800};
    struct Case {
        int cellWidth, x, y;
        CellPosition expected;
    };
    const Case cases[] = {
        {9, 40, 10, {1, 1}},
        {9, 57, 41, {1, 1}},
        {9, 58, 42, {2, 2}},
        {9, 1479, 809, {80, 25}},
        {8, 40 + 16 * 79, 10 + 32 * 24, {80, 25}},
        {9, 0, 0, {1, 1}},
        {9, 5000, 5000, {80, 25}},  // outside: the nearest cell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellUnder(two, c.cellWidth, 25, c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    // SDL's mask has middle as 2 and right as 4; the driver has them the other way round.
    EXPECT_EQ(DriverButtons(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK), 1 | 4);
    EXPECT_EQ(DriverButtons(SDL_BUTTON_RMASK), 2);
}

class WindowPointer : public OffscreenWindow {
protected:
    void SetUp() override { Present(); }  // the window's picture: 9-pixel cells at scale 1
    void Move(int x, int y, uint32_t buttons = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        // A motion event with no relative movement does not count as a move, so this must not be
        // zero.
        e.motion.xrel = 1;
        e.motion.state = buttons;
        Push(e);
        Pump();
    }
    void Button(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        Push(e);
        Pump();
    }
    MouseDriver& mouse = Console::MouseHw();
};

TEST_F(WindowPointer, PointerReportsDriverPixelsWithinTheLimits) {
    Move(9 * 10 + 4, 16 * 3 + 2);  // cell (11, 4)
    EXPECT_EQ(mouse.X(), 80);
    EXPECT_EQ(mouse.Y(), 24);
    mouse.SetHorizontalLimits(8, 78 * 8);  // Mouse.SetArea(2, 2, 79, 6)
    mouse.SetVerticalLimits(8, 5 * 8);
    // The last cell would be (632, 192) in driver pixels; the limits hold it at (624, 40).
    Move(719, 399);
    EXPECT_EQ(mouse.X(), 78 * 8);
    EXPECT_EQ(mouse.Y(), 40);
    Move(0, 0);
    EXPECT_EQ(mouse.X(), 8);
    EXPECT_EQ(mouse.Y(), 8);
}

TEST_F(WindowPointer, ButtonsFormTheDriversBitSet) {
    Button(SDL_BUTTON_RIGHT, true, 20, 20);
    EXPECT_EQ(mouse.Buttons(), 2);
    Button(SDL_BUTTON_LEFT, true, 20, 20);
    EXPECT_EQ(mouse.Buttons(), 3);
    Button(SDL_BUTTON_RIGHT, false, 20, 20);
    Button(SDL_BUTTON_LEFT, false, 20, 20);
    EXPECT_EQ(mouse.Buttons(), 0);
    EXPECT_EQ(mouse.PollButtons(), 3);  // pressed since the last poll
}

// The relative movement stays zero here, unlike in Move, so the driver's position must not change.
TEST_F(WindowPointer, WhereThePointerRestsWhenTheWindowOpensIsNoMove) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 400;
    e.motion.y = 300;
    Push(e);
    Pump();
    EXPECT_EQ(mouse.X(), 0);
    EXPECT_EQ(mouse.Y(), 0);
}

}  // namespace
