#pragma once
// The graphical host: a window that shows the display as a VGA shows it (its
// character set, 8- or 9-pixel cells, palette, blinking and cursor) and reads
// the keyboard and mouse through SDL.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/core/Host.h"
#include "console/host/window/WindowBeep.h"
#include "console/host/window/WindowEventWait.h"
#include "console/host/window/WindowGeometry.h"
#include "console/host/window/WindowKeys.h"
#include "console/host/window/WindowOptions.h"
#include "console/raster/TextRaster.h"

class WindowHost : public Host {
public:
    // Throws WindowError when there is no graphical display to open a window on.
    explicit WindowHost(WindowOptions options = {});
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    int Rows() override { return options_.rows; }
    bool IsColourDisplay() override { return true; }
    int MouseButtonCount() override { return 3; }
    void PowerOn(Display& display) override;

    void LineOutput(std::string_view text) override;
    void EnterScreenMode() override;
    void Present(const Display& display, const MouseDriver& mouse) override;
    bool Pump(int timeoutMs, Keyboard& keys, MouseDriver& mouse) override;
    void Beep() override { beep_.Sound(); }
    void Restore() override;
    void ErrorReport(std::string_view text) override;

    // The picture the window shows now, one pixel per display pixel.
    RgbFrame Shown();

private:
    template <auto Destroy>
    struct SdlDelete {
        void operator()(auto* p) const { Destroy(p); }
    };

    void FitSurface();
    void SizeWindow(int scale);
    void Redraw();
    uint8_t* PictureAt(int x, int y);
    // Puts part of the picture, in its pixels, in the window's surface, and
    // says where it went there.
    SDL_Rect ShowPart(SDL_Rect part);
    void Show();
    void FollowProgramPointer(const MouseDriver& mouse);
    bool Handle(const SDL_Event& event, MouseDriver& mouse, std::vector<KeyEvent>& pressed);
    void ReportPointer(int x, int y, MouseDriver& mouse);
    int64_t Now() const { return options_.clock(); }
    [[noreturn]] void Fail(const std::string& why) const;

    WindowOptions options_;
    std::unique_ptr<SDL_Window, SdlDelete<SDL_DestroyWindow>> window_;
    std::optional<WindowEventWait> events_;  // the window's
    SDL_Surface* surface_ = nullptr;         // the window's, which SDL owns
    // What frame_ shows, in the surface's pixel format, at one pixel a pixel.
    std::unique_ptr<SDL_Surface, SdlDelete<SDL_FreeSurface>> picture_;
    bool shownOnce_ = false;  // the window appears with the first picture, sized to it
    Display display_{};       // as last presented: the blinks go on between presents
    Display drawnDisplay_{};  // what frame_ shows, and at which moment
    RasterMoment drawnMoment_;
    std::optional<CellPosition> pointer_;
    RgbFrame frame_;
    std::vector<CellLook> looks_;  // what each cell of frame_ and picture_ shows
    Viewport viewport_;
    bool blinks_ = false;  // something shown blinks, so time alone changes the picture
    bool stale_ = true;    // the window lost its picture (exposed, resized)
    WindowKeys keyReader_;
    WindowBeep beep_;
    uint32_t sdlButtons_ = 0;
    std::optional<std::pair<int, int>> seenPointer_;  // the driver's position after our last report
    bool systemPointerShown_ = true;
    std::string lines_;
    std::string errorReport_;
    bool everScreenMode_ = false;
};
