#pragma once
// The desktop window: a resizable portrait SDL window, high-DPI aware, with the 9:16 screen
// letterboxed in it. Its event pump turns mouse, touch and keys into the same input queue the
// headless runner feeds, and reports focus and minimising to the application.
#include <string>

struct SDL_Window;

namespace platform {

class Window {
public:
    // Opens a window of width x height points and its renderer. Without a display (neither
    // DISPLAY nor WAYLAND_DISPLAY set, SDL's video failing to start, or SDL settling on a driver
    // that shows nothing such as "offscreen" or "dummy") it prints
    // "cartguard: no display: <why>, use --headless" on stderr and returns false (the game then
    // exits 1) rather than run on, unseen, drawing in software.
    bool Open(const std::string& title, int width, int height);
    void PumpEvents();
    void Close();

    // Why no display can be reached from the environment alone ("" if one may be).
    static std::string NoDisplayReason();

private:
    static void ReportNoDisplay(const std::string& why);
    static bool DisplayAvailable(const std::string& reason);
    SDL_Window* _window = nullptr;
    long long _finger = -1;  // the finger that drives the primary pointer, -1 if none
    bool _mouseDown = false;
};

}  // namespace platform
