#pragma once
// Base of every popup. A popup is an instance of an object template that its opener makes as the
// last child of its own content (so it draws above that screen and above earlier popups); several
// may be open at once and there is no stack. It lives until Close() or until the scene unloads.
//
// Contracts:
//  - Open() activates `content` and stretches its anchors to (0, 0)-(1, 1) over 0.15 s on unscaled
//    time, so it plays while game time is stopped; OnOpened() runs when that has completed. Where
//    the panel grows from is the template's authored anchors. Open() is optional: a template
//    authored visible shows from its creation.
//  - Close() runs OnClosed() and destroys the popup's object with everything under it, at once
//    (no closing animation). The opening animation is bound to the popup, so a Close() during it
//    means OnOpened() never runs. A second Close() on a popup already closing does nothing.
//  - Before its first frame, a present `closeButton` loses every listener and gets one that calls
//    Close(); when the popup is destroyed the button's listeners are removed again, so a button
//    that outlives the popup never reaches it. Subclasses that have their own Start call this
//    Start first.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform

class PopupController : public platform::Behaviour {
public:
    static constexpr float OPEN_DURATION = 0.15f;

    platform::Handle<platform::RectTransform> content;
    platform::Handle<platform::Button> closeButton;  // may be absent: the popup's own logic closes it

    void Awake() override {}
    void Start() override;
    virtual void Open();
    void Close();
    // Shown: the popup and its panel are active. Opened: the opening animation has completed.
    bool IsShown() const;
    bool IsOpened() const { return _opened; }
    void Describe(nlohmann::json& out) const override;

protected:
    virtual void OnClosed() = 0;
    virtual void OnOpened() = 0;

    void OnDestroy() final;

private:
    bool _opened = false;
};
