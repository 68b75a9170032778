#pragma once
// A single-line text field. A click on it gives it the keyboard focus: while focused,
// Input::keyboardCaptured is set (the game sees no keys), the platform's text input is started
// through UIInput::startTextInput, typed text (UIInput::InjectText) is appended and a caret
// blinks after the last character. Return submits (onSubmit, then the editing ends); escape, a
// press anywhere outside the field, or the field going inactive ends the editing (onEndEdit).
//
// The text is shown by textComponent with rich text off (what the player types is shown as
// typed); placeholder is shown while the text is empty. characterLimit counts 16-bit units
// (0 = no limit); newlines and control characters are not accepted. The caret stands at the end:
// editing is appending and erasing the last character.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIInput.h"

namespace platform {

class InputField : public Selectable, public IPointerDownHandler, public IPointerClickHandler {
public:
    int characterLimit = 0;
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    Color caretColor{0.2f, 0.2f, 0.2f, 1.f};
    float caretBlinkRate = 0.85f;  // blinks per second

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmit;

    const std::string& text() const { return _text; }
    // Cut to characterLimit; onValueChanged runs if the text changed.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool isFocused() const { return focused() == this; }
    void ActivateInputField();
    void DeactivateInputField();
    // While focused: the on-screen keyboard's area, if the app reported one.
    std::optional<PixelRect> touchScreenKeyboardArea() const;

    static InputField* focused();
    // Engine (each frame): ends the editing of a field that went inactive, disabled or not
    // interactable, and releases the keyboard if the focused field was destroyed.
    static void ReleaseFocusIfGone();

    // From UIInput.
    void AppendText(std::string_view utf8);
    void ProcessKey(UIKey key);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDestroy() override;
    void UpdateVisuals() override;
    void Describe(nlohmann::json& out) const override;

private:
    std::string Limited(std::string_view value) const;
    void ShowText();
    void PlaceCaret();

    std::string _text;
    double _focusTime = 0;
    Handle<GameObject> _caret;
};

}  // namespace platform
