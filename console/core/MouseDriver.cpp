/*
 * Tracks a pointer in pixels and the buttons pressed between polls. Each change of position or
 * limits goes through Clamp, so the position stays inside the limits. PollButtons empties the
 * record of presses that Report fills.
 */
#include "console/core/MouseDriver.h"

#include <algorithm>

int MouseDriver::Reset(int buttonCount, int rows) {
    level_ = -1;
    buttons_ = 0;
    pressedSincePoll_ = 0;
    minX_ = 0;
    maxX_ = 79 * 8;
    minY_ = 0;
    maxY_ = (rows - 1) * 8;
    Clamp();
    return buttonCount;
}

void MouseDriver::MoveTo(int px, int py) {
    x_ = px;
    y_ = py;
    Clamp();
}

void MouseDriver::SetHorizontalLimits(int min, int max) {
    // Ordering the two matters because std::clamp requires its low bound not to exceed its high
    // one.
    minX_ = std::min(min, max);
    maxX_ = std::max(min, max);
    Clamp();
}

void MouseDriver::SetVerticalLimits(int min, int max) {
    minY_ = std::min(min, max);
    maxY_ = std::max(min, max);
    Clamp();
}

void MouseDriver::Report(int column, int row, uint8_t buttons) {
    x_ = (column - 1) * 8;
    y_ = (row - 1) * 8;
    // Adds just the newly pressed bits: 1 held, then 3 reported, adds 2.
    pressedSincePoll_ |= static_cast<uint8_t>(buttons & ~buttons_);
    buttons_ = buttons;
    Clamp();
}

uint8_t MouseDriver::PollButtons() {
    uint8_t seen = buttons_ | pressedSincePoll_;
    pressedSincePoll_ = 0;
    return seen;
}

void MouseDriver::Clamp() {
    x_ = std::clamp(x_, minX_, maxX_);
    y_ = std::clamp(y_, minY_, maxY_);
}
