#pragma once
// A two-state switch (the settings' on/off options): a knob at anchored X +xTarget when on and
// -xTarget when off, a coloured track shown only when on, and "ON" / "OFF" in textValue.
//
// Contracts:
//  - The switch does not listen to its own button: its owner adds a listener to GetButton() that
//    calls OnClick() and keeps the state it returns.
//  - OnClick() flips the state and moves the knob over 0.15 s; clicks while the knob moves are
//    ignored and return the state as it is, so a quick double click flips once. The track and the
//    text change when the knob arrives.
//  - SetState(state, true) shows the state at once (knob X set, Y kept); any knob movement still
//    running is dropped, so it never lands on the old state afterwards.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class RectTransform;
class Text;
}  // namespace platform

class SwitchComponent : public platform::Behaviour {
public:
    static constexpr float MOVE_DURATION = 0.15f;

    bool isEnable = false;
    platform::Handle<platform::Text> textValue;
    platform::Handle<platform::RectTransform> handle;
    platform::Handle<platform::GameObject> fill;
    float xTarget = 56.f;

    // Finds the first button among the switch's children (the switch's own object included).
    void Awake() override;

    bool OnClick();
    void SetState(bool state, bool isInstantly);
    void RefreshState(bool isInstantly);
    void OnEnableClick(bool isInstantly);
    void OnDisableClick(bool isInstantly);

    platform::Button* GetButton() const { return _button.get(); }
    void Describe(nlohmann::json& out) const override;

private:
    void MoveKnob(bool on, bool isInstantly);
    void ShowArrived(bool on);

    platform::Handle<platform::Button> _button;
    bool _isPlayingAnim = false;
    platform::Tween _knobMove;
};
