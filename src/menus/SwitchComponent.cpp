/*
 * Keeps the on/off value and moves the knob to match it. OnClick and SetState both go through
 * RefreshState to MoveKnob, and ShowArrived ends a finished move by updating the track and text.
 * isEnable changes at once, so it runs ahead of the looks during a move.
 */
#include "menus/SwitchComponent.h"

#include <nlohmann/json.hpp>

#include "platform/tween/UITweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void SwitchComponent::Awake() { _button = gameObject()->GetComponentInChildren<platform::Button>(true); }

bool SwitchComponent::OnClick() {
    if (!_isPlayingAnim) {
        // Set before RefreshState, because an instant arrival clears it within that same call.
        _isPlayingAnim = true;
        isEnable = !isEnable;
        RefreshState(false);
    }
    return isEnable;
}

void SwitchComponent::SetState(bool state, bool isInstantly) {
    isEnable = state;
    RefreshState(isInstantly);
}

void SwitchComponent::RefreshState(bool isInstantly) {
    if (isEnable)
        OnEnableClick(isInstantly);
    else
        OnDisableClick(isInstantly);
}

void SwitchComponent::OnEnableClick(bool isInstantly) { MoveKnob(true, isInstantly); }

void SwitchComponent::OnDisableClick(bool isInstantly) { MoveKnob(false, isInstantly); }

void SwitchComponent::MoveKnob(bool on, bool isInstantly) {
    _knobMove.Kill();
    const float x = on ? xTarget : -xTarget;
    platform::RectTransform* knob = handle.get();
    // Without a knob there is no tween to complete, so ShowArrived is called directly; otherwise
    // _isPlayingAnim would stay set and block later clicks.
    if (isInstantly || !knob) {
        if (knob) knob->SetAnchoredPosition({x, knob->anchoredPosition().y});
        ShowArrived(on);
        return;
    }
    // The target is absolute: with xTarget 56 the knob ends at 56 or -56, wherever an interrupted
    // move left it.
    _knobMove = platform::UITweens::AnchorPosX(*knob, x, MOVE_DURATION).OnComplete(this, [this, on] { ShowArrived(on); });
}

void SwitchComponent::ShowArrived(bool on) {
    if (platform::GameObject* track = fill.get()) track->SetActive(on);
    if (platform::Text* text = textValue.get()) text->text = on ? "ON" : "OFF";
    _isPlayingAnim = false;
}

void SwitchComponent::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["isEnable"] = isEnable;
    out["moving"] = _isPlayingAnim;
}
