#pragma once
// The mouse driver: visibility level, limits, position in pixels (8 per
// cell) and the button set. The host feeds it pointer reports.
#include <cstdint>

class MouseDriver {
public:
    // Reset: pointer hidden (level -1), limits the whole screen, returns the
    // button count the host offers (0 when it has no pointer).
    int Reset(int buttonCount, int rows);
    void Show() {
        if (level_ < 0) ++level_;
    }
    void Hide() { --level_; }
    bool Visible() const { return level_ == 0; }
    int Level() const { return level_; }

    void MoveTo(int px, int py);
    void SetHorizontalLimits(int min, int max);
    void SetVerticalLimits(int min, int max);

    // A host report: pointer over cell (column, row), 1-based, buttons held.
    void Report(int column, int row, uint8_t buttons);

    int X() const { return x_; }
    int Y() const { return y_; }
    uint8_t Buttons() const { return buttons_; }
    // The buttons for a poll: those held now and those pressed since the last
    // poll, so a click whose press and release arrive together is not lost.
    uint8_t PollButtons();
    int Column() const { return x_ / 8 + 1; }
    int Row() const { return y_ / 8 + 1; }

private:
    void Clamp();
    int level_ = -1;
    int x_ = 0, y_ = 0;
    int minX_ = 0, maxX_ = 79 * 8, minY_ = 0, maxY_ = 24 * 8;
    uint8_t buttons_ = 0;
    uint8_t pressedSincePoll_ = 0;
};

// The attribute a cell shows under the driver's text-mode pointer: keep 0x77
// of it, then flip those bits.
inline uint8_t PointerAttribute(uint8_t attr) { return static_cast<uint8_t>((attr & 0x77) ^ 0x77); }
