#pragma once
// A desktop of its own for the window benchmarks: an Xvfb server on a free
// display number, named in DISPLAY while it runs, with keys typed into the
// window under the pointer by xdotool.
#include <optional>
#include <string>
#include <sys/types.h>

class VirtualDesktop {
public:
    // Empty when Xvfb could not be started.
    static std::optional<VirtualDesktop> Start();
    ~VirtualDesktop();
    VirtualDesktop(VirtualDesktop&& other) noexcept;
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(VirtualDesktop&&) = delete;

    // Waits until a window whose title holds title is shown.
    bool WaitForWindow(const std::string& title) const;
    // Gives that window the keyboard, as clicking it would.
    bool Focus(const std::string& title) const;
    // Keys by their X names ("Down", "alt+l", "Return"), one after the other.
    bool Type(const std::string& keys) const;
    // How many colours the window whose title holds title shows now (xwd's
    // picture of it); 0 when it cannot be taken.
    int ColoursShown(const std::string& title) const;
    // The X server, whose drawing is part of what a window costs.
    pid_t Server() const { return server_; }

private:
    VirtualDesktop(pid_t server, std::string display);

    pid_t server_ = -1;
    std::string display_;  // ":N"
    std::optional<std::string> previousDisplay_;
};
