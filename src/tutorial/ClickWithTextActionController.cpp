#include "tutorial/ClickWithTextActionController.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/HandTutorialPointerController.h"
#include "tutorial/TutorialController.h"

namespace {
constexpr float POINTER_DURATION = 0.5f;
constexpr float POINTER_OFFSET = 0.02f;  // share of the screen's width and height
}  // namespace

platform::Vector3 ClickWithTextActionController::GetUIElementCenter(const platform::RectTransform& rectTransform) {
    return ClickActionController::GetUIElementCenter(rectTransform);
}

bool ClickWithTextActionController::IsStillPossible() const {
    const platform::Button* button = targetButton.get();
    return button && button->interactable;  // a hidden target may be about to show
}

void ClickWithTextActionController::StartAction() {
    if (!targetButton) {
        FailStart("ClickWithTextActionController: Aucun bouton assigné !");
        return;
    }
    if (!StartBase()) return;
    TutorialController* tutorial = Tutorial();
    platform::RectTransform* rect = targetButton->rectTransform();
    if (tutorial) {
        tutorial->PlacePanelClearOf(rect ? std::vector<platform::Vector3>{GetUIElementCenter(*rect)}
                                         : std::vector<platform::Vector3>{});
        tutorial->ShowPanel(message);
    }
    if (HandTutorialPointerController* hand = Hand()) {
        hand->Show();
        AnimatePointer();
    }
    StopListening();  // a restart of the same step listens once
    const platform::Handle<ClickWithTextActionController> self(this);
    _listenedButton = targetButton;
    _listener = targetButton->onClick.AddListener([self] {
        if (ClickWithTextActionController* action = self.get()) action->OnActionCompleted();
    });
}

void ClickWithTextActionController::AnimatePointer() {
    HandTutorialPointerController* hand = Hand();
    platform::Button* button = targetButton.get();
    platform::RectTransform* rect = button ? button->rectTransform() : nullptr;
    if (!hand || !rect) return;
    const platform::Vector3 goal = GetUIElementCenter(*rect);
    const platform::Vector3 offset(platform::Screen::width() * POINTER_OFFSET,
                                   platform::Screen::height() * POINTER_OFFSET, 0.f);
    handAnimation.Kill();
    hand->FacePoint(goal);
    hand->transform().SetPosition(goal + offset);
    const platform::Handle<HandTutorialPointerController> handHandle(hand);
    handAnimation = platform::TransformTweens::Move(hand->transform(), goal, POINTER_DURATION)
                        .SetLoops(-1, platform::LoopType::Yoyo)
                        .SetEase(platform::Ease::InOutSine)
                        .OnUpdate(this, [handHandle] {
                            if (HandTutorialPointerController* h = handHandle.get()) h->Show();
                        });
}

void ClickWithTextActionController::OnActionCompleted() {
    TutorialActionController::OnActionCompleted();
    handAnimation.Kill();
    if (HandTutorialPointerController* hand = Hand()) hand->Hide();
    if (TutorialController* tutorial = Tutorial()) {
        const platform::Handle<TutorialController> tutorialHandle(tutorial);
        tutorial->FadePanelOut(this, [this, tutorialHandle] {
            if (TutorialController* t = tutorialHandle.get())
                if (platform::CanvasGroup* group = t->canvasGroup.get()) group->gameObject()->SetActive(false);
            IsActionCompleted = true;
        });
    }
    StopListening();
}

void ClickWithTextActionController::StopListening() {
    if (_listener == 0) return;
    if (platform::Button* button = _listenedButton.get()) button->onClick.RemoveListener(_listener);
    _listener = 0;
}

void ClickWithTextActionController::OnDestroy() { StopListening(); }
