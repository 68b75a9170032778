/*
 * Passes text and keys straight to the focused field without storing them, and sums wheel movement
 * in one function-local static until TakeWheel or Reset empties it.
 */
#include "platform/ui/UIInput.h"

#include "platform/ui/InputField.h"

namespace platform {
namespace {
Vector2& PendingWheel() {
    static Vector2 wheel{0.f};
    return wheel;
}
}  // namespace

void UIInput::InjectText(std::string_view utf8) {
    if (InputField* f = InputField::focused()) f->AppendText(utf8);
}

void UIInput::InjectKey(UIKey key) {
    if (InputField* f = InputField::focused()) f->ProcessKey(key);
}

void UIInput::InjectWheel(Vector2 notches) { PendingWheel() += notches; }

Vector2 UIInput::TakeWheel() {
    // Copied before the total is cleared, so the same notches are not handed out twice.
    const Vector2 w = PendingWheel();
    PendingWheel() = Vector2(0.f);
    return w;
}

void UIInput::Reset() {
    PendingWheel() = Vector2(0.f);
    startTextInput = nullptr;
    stopTextInput = nullptr;
    onScreenKeyboardArea.reset();
}

}  // namespace platform
