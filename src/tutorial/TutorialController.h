#pragma once
// The onboarding tutorial's sequencer, one per scene on the tutorial overlay. It plays the
// scene's tutorial actions (TutorialActionController) in the order of their actionIndex, from
// _currentActionIndex on, one at a time: start the action, let only its button respond, wait until
// it is done, go on with the next number. The chain ends where no action has the next number.
//
// Who moves the chain: the actions by completing, and the game at fixed numbers (the level-up
// panel, the ability cards, the slots, the spawner, the links, the menus and the deck) through
// SetCurrentActionIndex / NextCurrentActionIndex and OnStart, ValidateClickAction and
// ValidateCurrentDrag. A caller that validates and then calls NextCurrentActionIndex and OnStart
// in the same step advances the chain exactly once: OnStart abandons the waiting sequence before
// it can see the completion.
//
// The onboarding step (ProfileDatabase) says whether a tour is due: OnStart plays only at steps 0,
// 1 and 2, and the first hero's slot colliders are switched around the actions only at step 0
// (SlotCollidersAtStart / SlotCollidersAtEnd).
//
// Buttons are gated by switching Button components off and on: DisableAllButtons leaves nothing
// that responds (an interactable button is switched off, a non-interactable one on, so that it
// keeps taking the press without clicking), EnableCurrentButton then lets the action's own button
// through. When the chain ends, or an action cannot start for want of its references, every
// button is switched back on.
//
// The overlay's shared parts: the message panel (canvasGroup with messageText), the backdrop
// (background) and the hand (handPointer). Actions show the panel through ShowPanel and
// FadePanelOut, which keep one fade at a time on the panel: a fade-out still running when the next
// message is shown is finished first (its callback runs), so an earlier action can never hide a
// later one's message. The panel is placed clear of the points the hand shows (upper part of the
// screen, or the lower part when a point is in the upper half).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform
class HandTutorialPointerController;
class CartController;
class TimerController;
class TutorialActionController;

class TutorialController : public platform::Behaviour {
public:
    static constexpr int MAX_ATTEMPTS = 1;
    static constexpr float RETRY_DELAY = 0.5f;
    static constexpr float PANEL_FADE_DURATION = 0.5f;
    static constexpr float SPAWN_HEIGHT = 15.f;
    static constexpr float SPAWN_DROP_DURATION = 0.2f;

    platform::Handle<platform::CanvasGroup> canvasGroup;
    platform::Handle<platform::Text> messageText;
    platform::Handle<platform::Image> background;
    platform::Handle<HandTutorialPointerController> handPointer;
    // Wired with the level scene: the cart whose first hero's slots the steps switch, and the
    // match timer that stands still while a step waits.
    platform::Handle<CartController> cart;
    platform::Handle<TimerController> timer;

    // (Re)starts the sequence from the current number; any sequence already running is abandoned
    // where it stands. Nothing at an onboarding step other than 0, 1 or 2.
    void OnStart();
    std::int32_t GetCurrentActionIndex() const { return _currentActionIndex; }
    void SetCurrentActionIndex(std::int32_t actionIndex) { _currentActionIndex = actionIndex; }
    void NextCurrentActionIndex() { ++_currentActionIndex; }

    // Completes the click action with the current number (active objects only), or warns.
    void ValidateClickAction();
    // Validates the drag-with-text action with the current number (active objects only), or warns.
    void ValidateCurrentDrag();

    void EnableCurrentButton(TutorialActionController* tutorialActionController);
    void DisableAllButtons();
    void EnableAllButtons();

    platform::Routine HandleTutorialSequence();
    // Waits `duration` seconds, then calls onEnd if given.
    platform::Routine DelayTask(float duration, std::function<void()> onEnd);
    // Drops a scene object in: at world height 15 (x and z kept), shown, then after `delay` seconds
    // its local height falls to 0 over 0.2 s (in-quint).
    platform::Routine SpawnDelay(platform::Handle<platform::GameObject> item, float delay);

    // What the first match (step 0) does to the first hero's slot colliders around an action:
    // all on first, then all off but one slot (exceptIndex; -1 spares none), then every button on.
    struct SlotColliderSwitch {
        bool enableAll = false;
        bool disable = false;
        int exceptIndex = -1;
        bool enableAllButtons = false;
        bool operator==(const SlotColliderSwitch&) const = default;
    };
    static SlotColliderSwitch SlotCollidersAtStart(std::int32_t actionIndex);
    static SlotColliderSwitch SlotCollidersAtEnd(std::int32_t actionIndex);

    // The shared message panel (see the header comment).
    void ShowPanel(const std::string& message);
    // Fades the panel out; onFaded runs when the fade ends (bound to `owner`, so never after the
    // owner is gone), or at once when a later ShowPanel cuts the fade short.
    void FadePanelOut(const platform::Object* owner, std::function<void()> onFaded);
    void HidePanel();
    bool IsPanelShown() const;
    // Places the panel where it does not cover any of these screen points. With rectangles to
    // keep in sight, it takes the one of its three places (upper, middle, lower) that covers
    // neither the points nor the least of them.
    void PlacePanelClearOf(const std::vector<platform::Vector3>& screenPoints,
                           const std::vector<platform::Handle<platform::RectTransform>>& keepClear = {});

    bool IsSequenceRunning() const;

    void Describe(nlohmann::json& out) const override;

private:
    TutorialActionController* FindAction(std::int32_t actionIndex);
    void ApplySlotColliders(const SlotColliderSwitch& change);
    static bool IsOnboardingDue(std::int32_t step) { return step == 0 || step == 1 || step == 2; }

    std::int32_t _currentActionIndex = 0;
    bool _sequenceRunning = false;
    // The buttons the gating switched off and has not switched back on, for the dump.
    std::vector<platform::Handle<platform::Button>> _switchedOff;
    platform::Tween _panelShow;
    platform::Tween _panelFade;
    platform::Vector2 _panelUpperAnchor{0.5f, 0.75f};
    bool _panelAnchorKnown = false;
};
