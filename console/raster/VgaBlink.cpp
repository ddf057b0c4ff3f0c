#include "console/raster/VgaBlink.h"

namespace {

constexpr int64_t kFramesPerSecond = 70;
constexpr int64_t kCursorFrames = 8;

int64_t FrameAt(int64_t ms) { return ms * kFramesPerSecond / 1000; }

}  // namespace

RasterMoment BlinkMomentAt(int64_t ms) {
    const int64_t frame = FrameAt(ms);
    RasterMoment moment;
    moment.cursorLit = (frame / kCursorFrames) % 2 == 0;
    moment.blinkLit = (frame / (2 * kCursorFrames)) % 2 == 0;
    return moment;
}

int64_t NextBlinkTurn(int64_t ms) {
    // Characters turn on every other cursor turn, so the cursor's turns are all of them.
    const int64_t turnFrame = (FrameAt(ms) / kCursorFrames + 1) * kCursorFrames;
    return (turnFrame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}
