/*
 * Wires the close button, plays the opening tween and tears the popup down. Start makes the button
 * call Close; Open builds a sequence whose completion sets _opened and calls the subclass's
 * OnOpened; Close calls OnClosed and then destroys the object.
 */
#include "menus/PopupController.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

void PopupController::Start() {
    if (platform::Button* button = closeButton.get()) {
        button->onClick.RemoveAllListeners();
        // Through a handle: the button may be kept by something that outlives this popup.
        button->onClick.AddListener([self = platform::Handle<PopupController>(this)] {
            if (PopupController* popup = self.get()) popup->Close();
        });
    }
}

void PopupController::Open() {
    platform::Sequence sequence = platform::Tweens::NewSequence();
    if (platform::RectTransform* panel = content.get()) {
        // Activated before the tweens run, so the panel can be seen while it grows.
        panel->gameObject()->SetActive(true);
        sequence.Insert(0.f, platform::UITweens::AnchorMin(*panel, {0.f, 0.f}, OPEN_DURATION));
        sequence.Insert(0.f, platform::UITweens::AnchorMax(*panel, {1.f, 1.f}, OPEN_DURATION));
    }
    sequence.SetUpdate(true).OnComplete(this, [this] {
        _opened = true;
        OnOpened();
    });
}

void PopupController::Close() {
    // Tested before OnClosed, so the hook is skipped for an object whose destruction has already
    // begun by another route.
    if (gameObject()->isDestroying()) return;
    // The hook runs before Destroy, while the popup's children can still be used.
    OnClosed();
    platform::Destroy(gameObject());
}

void PopupController::OnDestroy() {
    if (platform::Button* button = closeButton.get()) button->onClick.RemoveAllListeners();
}

bool PopupController::IsShown() const {
    const platform::RectTransform* panel = content.get();
    // activeInHierarchy counts the parents too, so hiding the opener's content makes this false. A
    // popup without content is judged by its own object alone.
    return gameObject()->activeInHierarchy() && (!panel || panel->gameObject()->activeInHierarchy());
}

void PopupController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["open"] = IsShown();
    out["opened"] = _opened;
}
