#pragma once
// The desktop window: a resizable portrait SDL window, high-DPI aware, with the 9:16 screen
// letterboxed in it. Its event pump turns mouse, touch and keys into the same input queue the
// headless runner feeds, and reports focus and minimising to the application.
#include <string>

struct SDL_Window;

namespace platform {

class Window {
public:
    bool Open(const std::string& title, int width, int height);
    void PumpEvents();
    void Close();

private:
    SDL_Window* _window = nullptr;
    long long _finger = -1;  // the finger that drives the primary pointer, -1 if none
    bool _mouseDown = false;
};

}  // namespace platform
