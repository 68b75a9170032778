/*
 * Opens the SDL window, refuses drivers that would show nothing, and translates SDL's events into
 * InputRecording calls. Open() comes first; it also installs the hooks through which UI fields
 * switch text input on and off. PumpEvents() empties SDL's queue on each call and keeps two things
 * between events: whether the left button is held, and which finger is the primary pointer.
 * Close() takes down what Open() set up.
 */
#include "platform/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

#include "platform/app/InputRecording.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"
#include "platform/ui/UIInput.h"

namespace platform {
namespace {

// Lower case, so SDL's "Left Shift" becomes "left shift". The cast to unsigned char matters
// because tolower is undefined for negative values, which the bytes of a non-ASCII key name may
// be.
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == SDLK_AC_BACK) return "escape";  // a phone's back key is the game's escape
    return name;
}

}  // namespace

// Said once, on stderr, like the command line's other refusals.
void Window::ReportNoDisplay(const std::string& why) {
    std::cerr << "cartguard: no display: " << why << ", use --headless\n";
}

std::string Window::NoDisplayReason() {
#ifdef __EMSCRIPTEN__
    return "";  // the page's canvas is the display
#else
    // A variable set to an empty string counts as not set.
    const auto set = [](const char* variable) {
        const char* v = std::getenv(variable);
        return v && *v;
    };
    // SDL_VIDEODRIVER names a driver on purpose (kmsdrm, a test's choice): SDL decides then.
    if (set("SDL_VIDEODRIVER")) return "";
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "";
#endif
}

bool Window::DisplayAvailable(const std::string& reason) {
    if (reason.empty()) return true;
    ReportNoDisplay(reason);
    return false;
}

bool Window::Open(const std::string& title, int width, int height) {
    // Touches and the mouse arrive separately; neither is replayed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!DisplayAvailable(NoDisplayReason())) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ReportNoDisplay(std::string("the video system does not start (") + SDL_GetError() + ")");
        return false;
    }
    // SDL falls back to drivers that show nothing (and draw in software on every core).
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy" || name == "evdev") {
        ReportNoDisplay("SDL's video driver is '" + name + "', which shows no window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return false;
    }
    // The minimum never exceeds the size asked for: a 160 x 300 request gets a 160 x 300 minimum,
    // not 180 x 320.
    SDL_SetWindowMinimumSize(_window, std::min(180, width), std::min(320, height));
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    Debug::Log("Window: " + std::to_string(w) + " x " + std::to_string(h) + " (asked " + std::to_string(width) +
               " x " + std::to_string(height) + ") on '" + name + "'");
    // The hooks capture nothing, so they hold no pointer to this Window. The rectangle is set
    // before text input starts so that an input method or on-screen keyboard can place itself by
    // the field.
    UIInput::startTextInput = [](const PixelRect& field) {
        SDL_Rect r{field.x, field.y, field.w, field.h};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
    };
    UIInput::stopTextInput = [] { SDL_StopTextInput(); };
    // SDL 2 may turn text input on by itself when video starts; here it stays off until a field
    // asks for it.
    SDL_StopTextInput();
    return Renderer::Init(RendererMode::Window, _window);
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: InputRecording::Focus(false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: InputRecording::Focus(true); break;
                    // A hidden window (a browser's tab in the background) pauses as a minimised one.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: InputRecording::Pause(true); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: InputRecording::Pause(false); break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key counts as one press: the system's repeats reach neither the key state
                // nor the text edits.
                if (e.key.repeat) break;
                const bool down = e.type == SDL_KEYDOWN;
                InputRecording::Key(KeyName(e.key.keysym.sym), down);
                // Editing keys are sent a second time as edits, because SDL_TEXTINPUT carries only
                // typed text.
                if (down && e.key.keysym.sym == SDLK_BACKSPACE) InputRecording::EditKey(UIKey::Backspace);
                if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                    InputRecording::EditKey(UIKey::Return);
                if (down && e.key.keysym.sym == SDLK_ESCAPE) InputRecording::EditKey(UIKey::Escape);
                break;
            }
            case SDL_TEXTINPUT: InputRecording::Text(e.text.text); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // Kept because the motion events below pass it on as the pointer's pressed state.
                _mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
                InputRecording::Pointer(Renderer::WindowToScreenPoint({float(e.button.x), float(e.button.y)}), _mouseDown);
                break;
            case SDL_MOUSEMOTION:
                InputRecording::Pointer(Renderer::WindowToScreenPoint({float(e.motion.x), float(e.motion.y)}), _mouseDown);
                break;
            case SDL_MOUSEWHEEL: InputRecording::Wheel({float(e.wheel.x), float(e.wheel.y)}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL's renderer has already placed the finger in its viewport, which is the
                // letterboxed screen: 0 to 1 across it each way, top-left origin, clamped at its edges.
                const Vector2 p{e.tfinger.x * float(Screen::width()), (1.f - e.tfinger.y) * float(Screen::height())};
                const long long id = static_cast<long long>(e.tfinger.fingerId);
                // The first finger down becomes primary and stays so until it lifts. A finger
                // already down is not promoted then; the next one to land is.
                if (e.type == SDL_FINGERDOWN && _finger < 0) _finger = id;
                // The primary finger is pointer 0 and the others start at 1, so with finger 5
                // primary, finger 12 becomes pointer 13.
                const int pointerId = id == _finger ? 0 : static_cast<int>(id % 1000) + 1;
                const bool down = e.type != SDL_FINGERUP;
                InputRecording::Pointer(p, down, pointerId);
                // Cleared only after the release was sent, which had to go out as pointer 0.
                if (!down && id == _finger) _finger = -1;
                break;
            }
            default: break;
        }
    }
}

void Window::Close() {
    // The renderer was started on this window, so it goes first. Clearing _window afterwards keeps
    // a second call from destroying it twice.
    Renderer::Shutdown();
    if (_window) SDL_DestroyWindow(_window);
    _window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace platform
