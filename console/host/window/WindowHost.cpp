#include "console/host/window/WindowHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "console/host/window/PowerOnFont.h"
#include "console/raster/VgaBlink.h"
#include "text/VisibleText.h"

namespace {

using Clock = std::chrono::steady_clock;

// Drivers SDL falls back on that show nothing anyone can see; they are used
// only when SDL_VIDEODRIVER asks for them (the tests do).
constexpr const char* kInvisibleDrivers[] = {"offscreen", "dummy", "evdev", "kmsdrm"};

bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

std::function<int64_t()> SteadyClock() {
    const Clock::time_point start = Clock::now();
    return [start] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count(); };
}

int MillisecondsLeft(Clock::time_point until) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    return static_cast<int>(std::max<int64_t>(0, left));
}

// The largest whole multiple of the picture that fits the screen with room to spare.
int StartingScale(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w * 9 / 10 / width, usable.h * 9 / 10 / height));
}

// A look no cell can have (more pixels lit than a cell is wide).
CellLook NothingDrawn() {
    CellLook look;
    look.lit.fill(0xFFFF);
    return look;
}

}  // namespace

WindowHost::WindowHost(WindowOptions options) : options_(std::move(options)) {
    if (!options_.clock) options_.clock = SteadyClock();
    // A text window on a desktop: leave the compositor, the screen saver and
    // the program's signals as they are.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The picture changes a cell at a time (the cursor, blinking text): a
    // window surface sends only those cells to the display server, where a
    // renderer would draw and swap the whole window for each.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!DisplayNamed()) Fail("no graphical display (DISPLAY is not set)");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = std::any_of(std::begin(kInvisibleDrivers), std::end(kInvisibleDrivers),
                                       [driver](const char* d) { return std::strcmp(d, driver) == 0; });
    if (invisible && !Named("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("no graphical display could be opened");
    }
}

void WindowHost::Fail(const std::string& why) const {
    if (options_.fail) options_.fail(why);
    throw WindowError(why);
}

WindowHost::~WindowHost() {
    Restore();
    // Started from a desktop, what the program said before its screen, and
    // why it ended early, would go unseen.
    std::string unseen;
    if (!everScreenMode_ && !isatty(STDOUT_FILENO)) unseen = lines_;
    if (!isatty(STDERR_FILENO)) unseen += errorReport_;
    if (!unseen.empty()) {
        SDL_ShowSimpleMessageBox(errorReport_.empty() ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_ERROR,
                                 options_.title.c_str(), unseen.c_str(), nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowHost::PowerOn(Display& display) { display.font = kPowerOnFont; }

void WindowHost::LineOutput(std::string_view text) {
    const std::string lines = LineModeText(text);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    std::fflush(stdout);
    lines_ += lines;
}

void WindowHost::EnterScreenMode() {
    if (screenMode_) return;
    const int width = Display::kColumns * 9, height = Rows() * kCellHeight;
    const int scale = StartingScale(width, height);
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width * scale, height * scale,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail(std::string("cannot open a window: ") + SDL_GetError());
    events_.emplace(window_.get());
    SDL_StartTextInput();
    screenMode_ = true;
    everScreenMode_ = true;
    shownOnce_ = false;
    stale_ = true;
}

void WindowHost::FitSurface() {
    const int width = Display::kColumns * CellWidth(display_);
    const int height = display_.rows * kCellHeight;
    if (frame_.width != width || frame_.height != height) {
        const bool resized = frame_.width != 0;
        frame_.Resize(width, height);
        picture_.reset();
        SDL_SetWindowMinimumSize(window_.get(), width, height);
        // Other cells or rows: the window takes the new picture at the scale it had.
        if (resized) SizeWindow(viewport_.scale);
    }
    if (!shownOnce_) {
        SizeWindow(StartingScale(width, height));
        SDL_ShowWindow(window_.get());
        shownOnce_ = true;
    }
    // A resize gives the window a new surface, holding nothing yet.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) Fail(std::string("cannot draw in the window: ") + SDL_GetError());
    if (surface != surface_) stale_ = true;
    surface_ = surface;
    if (!picture_ || picture_->format->format != surface->format->format) {
        const uint32_t format = surface->format->format;
        picture_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format));
        if (!picture_) Fail(std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_SetSurfaceBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
        // A fresh picture holds nothing yet: every cell is drawn once.
        looks_.assign(static_cast<size_t>(display_.rows) * Display::kColumns, NothingDrawn());
        stale_ = true;
    }
    const Viewport fitted = FitPicture(surface->w, surface->h, width, height);
    if (!(fitted == viewport_)) stale_ = true;
    viewport_ = fitted;
}

void WindowHost::SizeWindow(int scale) {
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_.get(), &winW, &winH);
    SDL_GetWindowSizeInPixels(window_.get(), &outW, &outH);
    if (outW <= 0 || outH <= 0) return;
    SDL_SetWindowSize(window_.get(), frame_.width * scale * winW / outW, frame_.height * scale * winH / outH);
}

void WindowHost::Present(const Display& display, const MouseDriver& mouse) {
    if (!screenMode_) return;
    display_ = display;
    pointer_.reset();
    if (mouse.Visible()) pointer_ = CellPosition{mouse.Column(), mouse.Row()};
    if (systemPointerShown_ == mouse.Visible()) {
        systemPointerShown_ = !mouse.Visible();
        SDL_ShowCursor(systemPointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    FollowProgramPointer(mouse);
    Redraw();
}

void WindowHost::Redraw() {
    FitSurface();
    RasterMoment moment = BlinkMomentAt(Now());
    moment.pointer = pointer_;
    // An idle screen looks the same many times a second: nothing to draw then.
    const bool sameCells = !stale_ && display_ == drawnDisplay_ && moment.pointer == drawnMoment_.pointer;
    if (sameCells && (!blinks_ || moment == drawnMoment_)) return;
    // Only the blinks turned: only the cells that blink can look otherwise.
    const bool blinksOnly = sameCells;
    drawnMoment_ = moment;
    drawnDisplay_ = display_;
    const int width = CellWidth(display_);
    std::vector<SDL_Rect> changed;  // in the picture's pixels, one stretch of cells a row
    blinks_ = false;
    for (int row = 1; row <= display_.rows; ++row) {
        int first = 0, last = 0;
        for (int column = 1; column <= Display::kColumns; ++column) {
            const bool blinkBit = !display_.brightBackgrounds && (display_.Attr(column, row) & 0x80);
            const bool cursor = !display_.CursorHidden() && display_.cursorX == column && display_.cursorY == row;
            blinks_ = blinks_ || blinkBit || cursor;
            if (blinksOnly && !blinkBit && !cursor) continue;
            CellLook look = LookOf(display_, column, row, moment);
            CellLook& shown = looks_[(row - 1) * Display::kColumns + (column - 1)];
            if (look == shown) continue;
            shown = look;
            DrawCell(frame_, column, row, width, look);
            if (first == 0) first = column;
            last = column;
        }
        if (first != 0)
            changed.push_back({(first - 1) * width, (row - 1) * kCellHeight, (last - first + 1) * width, kCellHeight});
    }
    for (const SDL_Rect& cells : changed) {
        SDL_ConvertPixels(cells.w, cells.h, SDL_PIXELFORMAT_RGB24, frame_.At(cells.x, cells.y), frame_.width * 3,
                          picture_->format->format, PictureAt(cells.x, cells.y), picture_->pitch);
    }
    if (stale_) return Show();
    std::vector<SDL_Rect> shownAt;
    shownAt.reserve(changed.size());
    for (const SDL_Rect& cells : changed) shownAt.push_back(ShowPart(cells));
    if (!shownAt.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), shownAt.data(), static_cast<int>(shownAt.size()));
}

uint8_t* WindowHost::PictureAt(int x, int y) {
    return static_cast<uint8_t*>(picture_->pixels) + static_cast<ptrdiff_t>(y) * picture_->pitch +
           x * picture_->format->BytesPerPixel;
}

SDL_Rect WindowHost::ShowPart(SDL_Rect part) {
    SDL_Rect to{viewport_.left + part.x * viewport_.scale, viewport_.top + part.y * viewport_.scale,
                part.w * viewport_.scale, part.h * viewport_.scale};
    SDL_BlitScaled(picture_.get(), &part, surface_, &to);  // leaves in to what the surface took
    return to;
}

void WindowHost::Show() {
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    ShowPart({0, 0, frame_.width, frame_.height});
    SDL_UpdateWindowSurface(window_.get());
    stale_ = false;
}

void WindowHost::FollowProgramPointer(const MouseDriver& mouse) {
    // The program moved the driver's pointer (MoveTo, new limits): the
    // system pointer goes along, so the next move starts from there.
    const std::pair<int, int> now{mouse.X(), mouse.Y()};
    if (seenPointer_ && *seenPointer_ != now && SDL_GetMouseFocus() == window_.get() && viewport_.scale > 0) {
        int winW = 0, winH = 0, outW = 0, outH = 0;
        SDL_GetWindowSize(window_.get(), &winW, &winH);
        SDL_GetWindowSizeInPixels(window_.get(), &outW, &outH);
        const int cellWidth = CellWidth(display_);
        const int x = viewport_.left + ((mouse.Column() - 1) * cellWidth + cellWidth / 2) * viewport_.scale;
        const int y = viewport_.top + ((mouse.Row() - 1) * kCellHeight + kCellHeight / 2) * viewport_.scale;
        if (outW > 0 && outH > 0) SDL_WarpMouseInWindow(window_.get(), x * winW / outW, y * winH / outH);
    }
    seenPointer_ = now;
}

void WindowHost::ReportPointer(int x, int y, MouseDriver& mouse) {
    // SDL gives window coordinates; on a high-density screen the picture is in finer pixels.
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_.get(), &winW, &winH);
    SDL_GetWindowSizeInPixels(window_.get(), &outW, &outH);
    if (winW > 0 && winH > 0) {
        x = x * outW / winW;
        y = y * outH / winH;
    }
    const CellPosition cell = CellUnder(viewport_, CellWidth(display_), display_.rows, x, y);
    mouse.Report(cell.column, cell.row, DriverButtons(sdlButtons_));
    seenPointer_ = std::pair{mouse.X(), mouse.Y()};
}

bool WindowHost::Handle(const SDL_Event& event, MouseDriver& mouse, std::vector<KeyEvent>& pressed) {
    switch (event.type) {
        case SDL_QUIT:
            pressed.push_back({Key::Close, 0, 0});
            return true;
        case SDL_KEYDOWN:
            keyReader_.KeyDown(event.key.keysym, pressed);
            return true;
        case SDL_TEXTINPUT:
            keyReader_.Text(event.text.text, pressed);
            return true;
        case SDL_MOUSEMOTION:
            // SDL's first report of where the pointer rests is no move: until the
            // user moves it, the driver keeps its own place, as on a terminal.
            if (event.motion.xrel == 0 && event.motion.yrel == 0) return false;
            sdlButtons_ = event.motion.state;
            ReportPointer(event.motion.x, event.motion.y, mouse);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                sdlButtons_ |= SDL_BUTTON(event.button.button);
            } else {
                sdlButtons_ &= ~SDL_BUTTON(event.button.button);
            }
            ReportPointer(event.button.x, event.button.y, mouse);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                pressed.push_back({Key::Close, 0, 0});
                return true;
            }
            stale_ = true;  // exposed, resized, shown again: the picture is drawn anew
            return false;
        default:
            return false;
    }
}

bool WindowHost::Pump(int timeoutMs, Keyboard& keys, MouseDriver& mouse) {
    EnterScreenMode();
    const bool limited = timeoutMs >= 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
    bool any = false;
    while (true) {
        int wait = limited ? MillisecondsLeft(deadline) : -1;
        if (blinks_) {
            const int64_t now = Now();
            const int turn = static_cast<int>(std::max<int64_t>(0, NextBlinkTurn(now) - now));
            wait = limited ? std::min(wait, turn) : turn;
        }
        SDL_Event event;
        if (events_->Next(event, wait)) {
            std::vector<KeyEvent> pressed;
            do {
                any = Handle(event, mouse, pressed) || any;
            } while (SDL_PollEvent(&event));
            keyReader_.EndOfEvents(pressed);
            for (const KeyEvent& key : pressed) keys.Press(key);
        }
        // The blinks turn and an exposed window wants its picture, input or not.
        if (shownOnce_) Redraw();
        if (any || (limited && MillisecondsLeft(deadline) == 0)) return any;
    }
}

void WindowHost::Restore() {
    if (!screenMode_) return;
    SDL_StopTextInput();
    SDL_ShowCursor(SDL_ENABLE);
    systemPointerShown_ = true;
    beep_.Close();
    picture_.reset();
    surface_ = nullptr;
    events_.reset();
    window_.reset();
    looks_.clear();
    frame_ = RgbFrame{};
    seenPointer_.reset();
    screenMode_ = false;
}

void WindowHost::ErrorReport(std::string_view text) {
    Host::ErrorReport(text);
    errorReport_ += text;
}

RgbFrame WindowHost::Shown() {
    RgbFrame picture;
    if (surface_ == nullptr || !picture_) return picture;
    picture.Resize(frame_.width, frame_.height);
    const SDL_PixelFormat* format = surface_->format;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* at = static_cast<const uint8_t*>(surface_->pixels) +
                                static_cast<ptrdiff_t>(viewport_.top + y * viewport_.scale) * surface_->pitch +
                                (viewport_.left + x * viewport_.scale) * format->BytesPerPixel;
            uint32_t pixel = 0;
            std::memcpy(&pixel, at, format->BytesPerPixel);
            uint8_t* rgb = picture.At(x, y);
            SDL_GetRGB(pixel, format, &rgb[0], &rgb[1], &rgb[2]);
        }
    }
    return picture;
}
