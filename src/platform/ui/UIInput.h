#pragma once
// Keyboard text and the wheel, as the UI receives them. The app's event pump calls the Inject
// functions (text input events, backspace / return / escape while a field has the focus, wheel
// movements) and the headless script runner calls them the same way.
//
// Typed text and keys go at once to the focused InputField (and are dropped when none has the
// focus); wheel notches wait for the next EventSystem::Process.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UIKey.h"

namespace platform {

class UIInput {
public:
    static void InjectText(std::string_view utf8);
    static void InjectKey(UIKey key);
    // Notches; y > 0 is the wheel turned away from the player (the list moves toward its top).
    static void InjectWheel(Vector2 notches);
    // Engine: the notches gathered since the last call.
    static Vector2 TakeWheel();

    // Bound by the app to the platform's text input (SDL_StartTextInput / SDL_SetTextInputRect and
    // SDL_StopTextInput). The rect is the focused field in screen pixels, top-left origin of the
    // game's screen (the app adds the letterbox offset).
    static inline std::function<void(const PixelRect& fieldRect)> startTextInput;
    static inline std::function<void()> stopTextInput;
    // The part of the screen an on-screen keyboard covers, when the app knows it (same units).
    static inline std::optional<PixelRect> onScreenKeyboardArea;

    // No wheel pending, hooks unbound (tests, a fresh run).
    static void Reset();
};

}  // namespace platform
