/*
 * Edits a line of text in the one field that holds the process-wide focus. A click activates the
 * field, which captures the keyboard and starts text input; AppendText and ProcessKey then change
 * _text, and both do nothing on an unfocused field. Replaced text passes through Limited before it
 * is stored and shown. UpdateVisuals brings the text, placeholder and caret in line with that
 * state, and DeactivateInputField gives the keyboard back and reports the end of editing.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

// Shared by all fields, so at most one is focused. The keyboard flag is separate from the handle
// so that the capture can still be released once the handle yields no field.
struct Focus {
    Handle<InputField> field;
    bool keyboardHeld = false;  // we set Input::keyboardCaptured and started text input
};

Focus& F() {
    static Focus f;
    return f;
}

void ReleaseKeyboard() {
    // Without a capture of our own, Input::keyboardCaptured is left as it is, since other code may
    // have set it.
    if (!F().keyboardHeld) return;
    F().keyboardHeld = false;
    Input::keyboardCaptured = false;
    if (UIInput::stopTextInput) UIInput::stopTextInput();
}

PixelRect ScreenRectOf(const RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    Vector2 lo(corners[0]), hi(corners[0]);
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    const float h = static_cast<float>(Screen::height());
    // UI points count y from the bottom and this rectangle counts from the top, so its top edge is
    // the height minus the highest corner: 1920 - 500 = 1420.
    return {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(h - hi.y)),
            static_cast<int>(std::ceil(hi.x - lo.x)), static_cast<int>(std::ceil(hi.y - lo.y))};
}

}  // namespace

InputField* InputField::focused() { return F().field.get(); }

void InputField::ReleaseFocusIfGone() {
    InputField* f = focused();
    // A field that can no longer be used ends its editing normally, with onEndEdit. Focus is then
    // asked for again, because a listener may have activated another field, whose keyboard must
    // stay captured.
    if (f && !f->IsInteractable()) f->DeactivateInputField();
    if (!focused()) ReleaseKeyboard();
}

std::string InputField::Limited(std::string_view value) const {
    std::string clean;
    // Control characters, line breaks and tabs included, are dropped. The bytes of multi-byte
    // UTF-8 characters are 0x80 or above and pass; the cast matters where char is signed. A limit
    // of zero or less means no limit.
    for (char ch : value)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) clean += ch;
    if (characterLimit > 0) return std::string(Utf8::TruncateUtf16(clean, static_cast<std::size_t>(characterLimit)));
    return clean;
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    _text = Limited(value);
    ShowText();
}

void InputField::SetText(std::string_view value) {
    const std::string before = _text;
    SetTextWithoutNotify(value);
    // The comparison uses the limited text, so typing into a full field raises nothing: with a
    // limit of 3, "abc" set to "abcd" stays "abc".
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::AppendText(std::string_view utf8) {
    if (!isFocused()) return;
    SetText(_text + std::string(utf8));
}

void InputField::ProcessKey(UIKey key) {
    if (!isFocused()) return;
    switch (key) {
        case UIKey::Backspace:
            if (Utf8::PopBack(_text)) {
                ShowText();
                onValueChanged.Invoke(_text);
            }
            break;
        case UIKey::Return: {
            // Listeners get a copy, since they may set the field's text while they run. Return
            // raises onSubmit first and then onEndEdit; Escape raises only onEndEdit and keeps the
            // text as typed.
            const std::string submitted = _text;
            onSubmit.Invoke(submitted);
            DeactivateInputField();
            break;
        }
        case UIKey::Escape:
            DeactivateInputField();
            break;
    }
}

void InputField::ActivateInputField() {
    if (isFocused() || !IsInteractable()) return;
    // The previous field must close before the focus moves, while it still counts as focused;
    // otherwise it would skip its onEndEdit.
    if (InputField* previous = focused()) previous->DeactivateInputField();
    F().field = this;
    F().keyboardHeld = true;
    // The blink is timed from here, so the caret starts out visible.
    _focusTime = Time::unscaledTimeAsDouble();
    Input::keyboardCaptured = true;
    if (UIInput::startTextInput) {
        const RectTransform* rt = rectTransform();
        UIInput::startTextInput(rt ? ScreenRectOf(*rt) : PixelRect{});
    }
    UpdateVisuals();
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    // Focus and keyboard are given up before onEndEdit runs, so a listener can activate another
    // field without this one releasing its capture afterwards.
    F().field.reset();
    ReleaseKeyboard();
    UpdateVisuals();
    const std::string ended = _text;
    onEndEdit.Invoke(ended);
}

std::optional<PixelRect> InputField::touchScreenKeyboardArea() const {
    if (!isFocused()) return std::nullopt;
    return UIInput::onScreenKeyboardArea;
}

void InputField::OnPointerDown(PointerEventData&) {}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDestroy() {
    if (isFocused()) DeactivateInputField();
}

void InputField::ShowText() {
    // Runs in the canvas update too: a change here is one the layout must hear of.
    bool changed = false;
    // Writes happen only on a difference, so an idle field does not cause a new layout each frame.
    // Rich text is turned off so that typed tags are not read as markup.
    if (Text* t = textComponent.get(); t && (t->richText || t->text != _text)) {
        t->richText = false;
        t->text = _text;
        changed = true;
    }
    if (Graphic* p = placeholder.get(); p && p->enabled != _text.empty()) {
        p->enabled = _text.empty();
        changed = true;
    }
    if (changed) gameObject()->NoteTreeChange();
}

void InputField::PlaceCaret() {
    Text* t = textComponent.get();
    // caretBlinkRate is in blinks per second, with the caret shown for the first half of each: at
    // rate 2, 0.3 s after focus gives 0.6 and hides it. A rate of zero or less keeps it on.
    const bool blinkOn =
        isFocused() && (caretBlinkRate <= 0 ||
                        std::fmod((Time::unscaledTimeAsDouble() - _focusTime) * caretBlinkRate, 1.0) < 0.5);
    // The caret object is made only when it first has to show, then reused.
    if (!t || (!blinkOn && !_caret)) return;
    auto* textRt = dynamic_cast<RectTransform*>(&t->transform());
    if (!textRt) return;
    if (!_caret) {
        GameObject* caret = gameObject()->scene().CreateGameObject<RectTransform>("Caret", textRt);
        auto& image = caret->AddComponent<Image>();
        image.raycastTarget = false;
        _caret = caret;
    }
    GameObject* caret = _caret.get();
    caret->SetActive(blinkOn);
    if (!blinkOn) return;
    auto* rt = static_cast<RectTransform*>(&caret->transform());
    const Rect at = t->CaretRect();
    const Rect parent = textRt->rect();
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.f, 0.f});
    rt->SetSizeDelta({std::max(2.f, t->fontSize / 16.f), at.height});
    // Anchors at the lower-left corner make the position an offset from there: a caret at (-150,
    // -20) in a rectangle starting at (-200, -30) gets (50, 10).
    rt->SetAnchoredPosition(at.min() - parent.min());
    if (auto* image = caret->GetComponent<Image>()) image->color = caretColor;
}

void InputField::UpdateVisuals() {
    Selectable::UpdateVisuals();
    // The text goes first because the caret is placed from the text component's CaretRect.
    ShowText();
    PlaceCaret();
}

void InputField::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["text"] = _text;
    out["focused"] = isFocused();
}

}  // namespace platform
