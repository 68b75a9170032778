/*
 * Fills the popup from a hero and plays its entry as one tween sequence. The end of that sequence
 * sets the flag that Update tests before it lets a press close the popup, so the animation itself
 * decides when input counts. The opener's callback is stored first and runs from OnClosed.
 */
#include "menus/UnlockHeroPopupController.h"

#include <nlohmann/json.hpp>

#include "menus/MenuTweens.h"
#include "platform/input/Input.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UnlockHeroPopupController::SetData(Hero hero, std::function<void()> onClose) {
    onCloseAction = std::move(onClose);
    if (platform::Text* t = cardNameText.get()) t->text = hero.displayName;
    if (platform::Text* t = cardLevelText.get()) t->text = "LVL 1";
    if (platform::Image* icon = iconImage.get()) icon->sprite = hero.GetSpriteIcon(false);
    if (platform::RectTransform* rays = sunBurst.get()) menu_tweens::SpinForever(*rays);

    constexpr platform::Vector2 kMiddle{0.5f, 0.5f};
    platform::Sequence sequence = platform::Tweens::NewSequence();
    menu_tweens::InsertAnchorsTo(sequence, 0.1f, titleLine.get(), kMiddle, 0.2f);
    // A card or rays handle that yields null drops just its own step; the rest of the sequence
    // keeps its times.
    if (platform::RectTransform* card = cardItem.get())
        sequence.Insert(0.5f, platform::TransformTweens::Scale(*card, 1.f, 0.2f));
    if (platform::RectTransform* rays = sunBurst.get())
        sequence.Insert(0.5f, platform::TransformTweens::Scale(*rays, 1.f, 0.2f));
    menu_tweens::InsertAnchorsTo(sequence, 1.0f, tapToContinue.get(), kMiddle, 0.2f);
    sequence.OnComplete(this, [this] {
        _canClose = true;
        // The hint is fetched again because this runs after the entry, when the earlier pointer
        // may be stale. Its pulse is a separate tween, scaling to 1.25 and back with 0.75 s each
        // way.
        if (platform::RectTransform* hint = tapToContinue.get())
            platform::TransformTweens::Scale(*hint, 1.25f, 0.75f)
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1, platform::LoopType::Yoyo);
    });
}

void UnlockHeroPopupController::Update() {
    if (_canClose && platform::Input::GetMouseButtonDown(0)) Close();
}

void UnlockHeroPopupController::OnClosed() {
    // Calling an empty std::function throws, so an opener that gave no callback needs this test.
    if (onCloseAction) onCloseAction();
}

void UnlockHeroPopupController::Describe(nlohmann::json& out) const {
    PopupController::Describe(out);
    out["canClose"] = _canClose;
    if (const platform::Text* t = cardNameText.get()) out["cardName"] = t->text;
}
