// Sections: starting and the sequence; completing from outside; button gating; slot colliders;
// the message panel; timed helpers; dump.
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/HeroController.h"
#include "data/ProfileDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/DragWithTextActionController.h"
#include "tutorial/TutorialActionController.h"

using platform::Button;
using platform::Debug;

namespace {
// Null when there is no component or when its object has a plain transform instead of a
// RectTransform.
platform::RectTransform* RectOf(const platform::Component* c) {
    return c ? dynamic_cast<platform::RectTransform*>(&c->transform()) : nullptr;
}
}  // namespace

// ---- starting and the sequence ----

void TutorialController::OnStart() {
    if (!IsOnboardingDue(ProfileDatabase::GetOnboardingStep())) return;
    // This also stops a text step's tap wait that was lodged on this behaviour. The number is left
    // alone, so calling OnStart in the middle of a step starts that same step again.
    StopAllRoutines();
    _sequenceRunning = true;
    StartRoutine(HandleTutorialSequence());
}

TutorialActionController* TutorialController::FindAction(std::int32_t actionIndex) {
    // Inactive objects are searched too, so a step can be found before its screen is open. If two
    // steps share a number, the first one in the search order is played.
    for (TutorialActionController* action : gameObject()->scene().FindObjectsOfType<TutorialActionController>(true))
        if (action->actionIndex == actionIndex) return action;
    return nullptr;
}

// Plays one action per turn of the loop: find it by number, start it, gate the buttons and slots,
// wait for completion, add one. A gap in the numbers ends the tour once the attempts run out,
// unless the number is moved past it from outside.
platform::Routine TutorialController::HandleTutorialSequence() {
    for (;;) {
        platform::Handle<TutorialActionController> nextAction;
        int attempts = 0;
        while (!nextAction && attempts < MAX_ATTEMPTS) {
            // The number is read again at each attempt, so one moved during the retry delay is
            // picked up.
            nextAction = FindAction(_currentActionIndex);
            if (!nextAction) {
                ++attempts;
                Debug::LogWarning(fmt::format("Tentative {0}/{1} - Action {2} introuvable. Réessai...", attempts,
                                              MAX_ATTEMPTS, _currentActionIndex));
                co_await platform::WaitForSeconds{RETRY_DELAY};
            }
        }
        if (!nextAction) {
            Debug::Log(fmt::format("Impossible de trouver l'action {0} après {1} tentatives.", _currentActionIndex,
                                   MAX_ATTEMPTS));
            // The end of a tour: whatever the last action let through, the screen works again.
            EnableAllButtons();
            _sequenceRunning = false;
            co_return;
        }

        TutorialActionController* action = nextAction.get();
        // Copied now because the action may be destroyed during the wait, and the closing slot
        // switch still needs its number.
        const std::int32_t index = action->actionIndex;
        // A step that is no longer possible completes inside this call; the wait below then finds
        // the flag already set.
        action->StartAction();
        EnableCurrentButton(action);
        // Must follow the gating, which has just switched the buttons off; a failed step would
        // otherwise leave them so.
        if (action->HasStartFailed()) EnableAllButtons();
        const bool firstMatch = ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_NEW;
        // Applied after the button gating because the switches for actions 10 and 11 turn every
        // button back on, which the gating would undo.
        if (firstMatch) ApplySlotColliders(SlotCollidersAtStart(index));

        // An action whose object is destroyed on the way counts as done.
        co_await platform::WaitUntil([nextAction] { return !nextAction || nextAction->IsActionCompleted; });

        ++_currentActionIndex;
        // The onboarding step is read again, since the profile may have moved on while the action
        // was waiting. The switch uses the finished action's number, not the one just increased.
        if (ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_NEW)
            ApplySlotColliders(SlotCollidersAtEnd(index));
    }
}

// The flag is cleared when the actions run out, not when the routines are stopped from elsewhere,
// so it is checked together with the presence of routines.
bool TutorialController::IsSequenceRunning() const { return _sequenceRunning && HasRoutines(); }

// ---- completing from outside ----

void TutorialController::ValidateClickAction() {
    // Completing the click only sets its flag; the running sequence notices it and moves the
    // number on. Nothing is advanced here, which would count the step twice.
    for (ClickActionController* click : gameObject()->scene().FindObjectsOfType<ClickActionController>())
        if (click->actionIndex == _currentActionIndex) {
            click->OnActionCompleted();
            return;
        }
    Debug::LogWarning("Aucune action click en cours ou déjà complétée !");
}

void TutorialController::ValidateCurrentDrag() {
    for (DragWithTextActionController* drag : gameObject()->scene().FindObjectsOfType<DragWithTextActionController>())
        if (drag->actionIndex == _currentActionIndex) {
            // The drag step is asked to validate itself rather than being marked complete from
            // here.
            drag->ValidateDrag();
            return;
        }
    Debug::LogWarning("🚨 Aucune action Drag en cours ou déjà complétée !");
}

// ---- button gating ----

void TutorialController::DisableAllButtons() {
    for (Button* button : gameObject()->scene().FindObjectsOfType<Button>()) {
        // The gating works through enabled and leaves interactable to the game. A button that is
        // not interactable cannot be pressed anyway, so its enabled flag is left on.
        if (button->interactable) {
            button->enabled = false;
            const platform::Handle<Button> handle(button);
            // The gating runs again for each step, so a button may already be listed from an
            // earlier one; the check keeps the list free of duplicates.
            if (std::find(_switchedOff.begin(), _switchedOff.end(), handle) == _switchedOff.end())
                _switchedOff.push_back(handle);
        } else {
            button->enabled = true;
        }
    }
}

void TutorialController::EnableAllButtons() {
    // Inactive buttons are included because one switched off while visible may have been hidden
    // since, and would come back dead.
    for (Button* button : gameObject()->scene().FindObjectsOfType<Button>(true)) button->enabled = true;
    _switchedOff.clear();
}

void TutorialController::EnableCurrentButton(TutorialActionController* tutorialActionController) {
    // Everything is switched off first, then at most one button is let through. A text step has no
    // button, so the tap that dismisses it presses nothing else.
    DisableAllButtons();
    if (!tutorialActionController) return;
    Button* button = nullptr;
    if (auto* clickWithText = dynamic_cast<ClickWithTextActionController*>(tutorialActionController)) {
        button = clickWithText->GetTargetButton();
    } else if (auto* click = dynamic_cast<ClickActionController*>(tutorialActionController)) {
        button = click->GetTargetButton();
    } else if (auto* drag = dynamic_cast<DragWithTextActionController*>(tutorialActionController)) {
        // A drag begins on a button, which may sit on the start point's own object or on a child
        // of it.
        if (platform::Transform* start = drag->startPointTransform.get()) {
            button = start->gameObject()->GetComponent<Button>();
            if (!button) button = start->gameObject()->GetComponentInChildren<Button>();
        }
    }
    if (!button) return;
    button->enabled = true;
    // The list holds what is still off, so the button let through leaves it.
    std::erase(_switchedOff, platform::Handle<Button>(button));
}

// ---- slot colliders (first match) ----

TutorialController::SlotColliderSwitch TutorialController::SlotCollidersAtStart(std::int32_t actionIndex) {
    // Each row says: enable all slots, disable slots, the slot to spare, enable all buttons. For
    // action 2 all slots are enabled and then all but slot 2 disabled, which leaves slot 2 alone;
    // action 5 does the same for slot 0. Action 11 opens every slot and button. Numbers not listed
    // change nothing.
    switch (actionIndex) {
        case 1: return {false, true, 2, false};
        case 2: return {true, true, 2, false};
        case 5: return {true, true, 0, false};
        case 8: return {true, true, 2, false};
        case 10: return {true, true, 0, true};
        case 11: return {true, false, -1, true};
        default: return {};
    }
}

TutorialController::SlotColliderSwitch TutorialController::SlotCollidersAtEnd(std::int32_t actionIndex) {
    // An index of -1 matches no slot, so the end of action 2 closes them all. The ends of 9 and 10
    // open them all again.
    switch (actionIndex) {
        case 2: return {false, true, -1, false};
        case 9: return {true, false, -1, false};
        case 10: return {true, false, -1, false};
        default: return {};
    }
}

void TutorialController::ApplySlotColliders(const SlotColliderSwitch& change) {
    if (change == SlotColliderSwitch{}) return;
    if (change.enableAll || change.disable) {
        CartController* riding = cart.get();
        // Only the first hero's slots are switched; with no cart or no hero yet, the slot part is
        // skipped.
        HeroController* hero =
            riding && !riding->GetHeroControllers().empty() ? riding->GetHeroControllers().front().get() : nullptr;
        if (hero) {
            // Enabling comes before disabling: in the other order a row that asks for both would
            // end with every slot open.
            if (change.enableAll) hero->EnableAllSlotsCollider();
            if (change.disable) hero->DisableAllSlotsCollider(change.exceptIndex);
        }
    }
    // Outside the hero block on purpose of order and reach: the buttons come back even when there
    // is no hero.
    if (change.enableAllButtons) EnableAllButtons();
}

// ---- the message panel ----

void TutorialController::ShowPanel(const std::string& message) {
    platform::CanvasGroup* group = canvasGroup.get();
    // A fade-out still under way is brought to its end rather than dropped, because its callback
    // is what completes the fading step. Doing this before the panel is activated keeps that
    // callback from hiding the new message later.
    if (_panelFade.IsActive()) _panelFade.Complete();
    _panelShow.Kill();
    if (group) {
        group->gameObject()->SetActive(true);
        _panelShow = platform::UITweens::Fade(*group, 1.f, PANEL_FADE_DURATION);
    }
    if (platform::Text* text = messageText.get()) text->text = message;
}

void TutorialController::FadePanelOut(const platform::Object* owner, std::function<void()> onFaded) {
    // The fade-in is dropped so that two tweens do not pull the same alpha in opposite directions.
    _panelShow.Kill();
    if (_panelFade.IsActive()) _panelFade.Complete();
    platform::CanvasGroup* group = canvasGroup.get();
    if (!group) {
        // No panel to fade: the wait is kept, so that the step's timing stays the same.
        _panelFade = platform::Tweens::DelayedCall(PANEL_FADE_DURATION, owner, std::move(onFaded));
        return;
    }
    // The panel's object stays active at zero alpha; switching it off is left to the callback.
    _panelFade = platform::UITweens::Fade(*group, 0.f, PANEL_FADE_DURATION).OnComplete(owner, std::move(onFaded));
}

void TutorialController::HidePanel() {
    // Hides at once, with no fade and without completing a step. The fade-in is stopped so that it
    // does not run on behind the hidden panel.
    _panelShow.Kill();
    if (platform::CanvasGroup* group = canvasGroup.get()) group->gameObject()->SetActive(false);
}

bool TutorialController::IsPanelShown() const {
    const platform::CanvasGroup* group = canvasGroup.get();
    // Alpha is not looked at, so a panel that is fading out still counts as shown.
    return group && group->gameObject()->activeInHierarchy();
}

namespace {

// The lowest and highest screen y of a UI element.
std::pair<float, float> VerticalSpan(const platform::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float low = corners[0].y, high = corners[0].y;
    // All the corners are scanned instead of trusting their order, so a rotated or flipped element
    // still gives a low and a high value.
    for (const auto& c : corners) {
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    return {low, high};
}

}  // namespace

void TutorialController::PlacePanelClearOf(const std::vector<platform::Vector3>& screenPoints,
                                           const std::vector<platform::Handle<platform::RectTransform>>& keepClear) {
    platform::RectTransform* panel = RectOf(canvasGroup.get());
    if (!panel) return;
    if (!_panelAnchorKnown) {  // the authored place is the upper one
        // Read once only, since the last line of this method overwrites the anchors; a later
        // reading could take the lower place for the upper one.
        _panelUpperAnchor = panel->anchorMin();
        _panelAnchorKnown = true;
    }
    const platform::Vector2 upper = _panelUpperAnchor;
    // The lower place mirrors the upper one about the middle: an upper anchor at 0.8 gives a lower
    // one at 0.2.
    const platform::Vector2 lower{upper.x, 1.f - upper.y};
    const float middle = static_cast<float>(platform::Screen::height()) * 0.5f;
    // One point in the upper half is enough to send the panel down. On a screen 2000 high, a point
    // at 1500 gives the lower place and one at 400 the upper; a point exactly at 1000 does not
    // count as above.
    const bool pointAbove = std::any_of(screenPoints.begin(), screenPoints.end(),
                                        [middle](const platform::Vector3& p) { return p.y > middle; });
    platform::Vector2 anchor = pointAbove ? lower : upper;
    auto* area = dynamic_cast<platform::RectTransform*>(panel->parent());
    if (!keepClear.empty() && area) {
        // Each place is scored by what it would cover: a point of the hand's target weighs more
        // than any overlap, then the height it hides of the rectangles to keep in sight.
        platform::Canvas::ForceUpdateCanvases();
        // Measured after the forced canvas update, so that the spans reflect the current layout.
        const auto [bottom, top] = VerticalSpan(*area);
        const auto [panelLow, panelHigh] = VerticalSpan(*panel);
        const float half = (panelHigh - panelLow) * 0.5f;
        float best = std::numeric_limits<float>::max();
        // The order is the order of preference: the place chosen from the points, its opposite,
        // then the middle. As only a strictly lower cost replaces the best, a tie keeps the
        // earlier place.
        for (const platform::Vector2 place : {anchor, pointAbove ? upper : lower, platform::Vector2{upper.x, 0.5f}}) {
            // With an area from 0 to 2000 and a panel 400 high, an anchor at 0.8 is centred at
            // 1600 and covers 1400 to 1800. A rectangle from 1300 to 1500 then costs 100, while
            // the place at 0.2 covers 200 to 600, costs 0 and wins.
            const float centre = bottom + place.y * (top - bottom);
            float cost = 0.f;
            for (const platform::Vector3& p : screenPoints)
                if (p.y > centre - half && p.y < centre + half) cost += 1e6f;
            for (const auto& handle : keepClear)
                if (const platform::RectTransform* rect = handle.get(); rect && rect->gameObject()->activeInHierarchy()) {
                    const auto [low, high] = VerticalSpan(*rect);
                    // Spans that do not meet give a negative difference, raised to 0 so that
                    // distance earns no credit. Horizontal position is ignored.
                    cost += std::max(0.f, std::min(high, centre + half) - std::max(low, centre - half));
                }
            if (cost < best) {
                best = cost;
                anchor = place;
            }
        }
    }
    // Both anchors get the same point, so the panel moves without being stretched.
    panel->SetAnchors(anchor, anchor);
}

// ---- timed helpers ----

platform::Routine TutorialController::DelayTask(float duration, std::function<void()> onEnd) {
    co_await platform::WaitForSeconds{duration};
    // An empty function is allowed and makes this a plain wait.
    if (onEnd) onEnd();
}

platform::Routine TutorialController::SpawnDelay(platform::Handle<platform::GameObject> item, float delay) {
    if (!item) co_return;
    platform::Transform& t = item->transform();
    const platform::Vector3 p = t.position();
    // Raised before it is activated, so the item is not seen at its resting place first. It then
    // hangs at this height, visible, for the whole delay.
    t.SetPosition({p.x, SPAWN_HEIGHT, p.z});
    item->SetActive(true);
    co_await platform::WaitForSeconds{delay};
    // The item may have been destroyed during the delay, so the handle is checked again.
    if (!item) co_return;
    // The drop ends at 0 in the parent's space, whereas the starting height was set in world
    // space. The easing starts slowly and ends fast, like a fall.
    platform::TransformTweens::LocalMoveY(item->transform(), 0.f, SPAWN_DROP_DURATION).SetEase(platform::Ease::InQuint);
}

// ---- dump ----

void TutorialController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["currentActionIndex"] = _currentActionIndex;
    out["running"] = IsSequenceRunning();
    out["panelShown"] = IsPanelShown();
    const platform::Text* text = messageText.get();
    out["message"] = text ? text->text : std::string();
    nlohmann::json off = nlohmann::json::array();
    for (const auto& button : _switchedOff)
        if (button) off.push_back(button->gameObject()->path());
    out["buttonsSwitchedOff"] = off;
}
