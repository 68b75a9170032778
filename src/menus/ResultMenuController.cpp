/*
 * Animates the entry of a result screen and fills its labels from the match's settlement. The two
 * paths are separate: Show only moves and fades blocks, while the listener added by
 * ShowResultsOfKind plays the sound and writes the texts when a fitting result arrives.
 * FindTropheeCountText has to run before that, since ShowTrophyChange does nothing without the
 * label it stores. Absent blocks and labels are skipped.
 */
#include "menus/ResultMenuController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "menus/MenuTweens.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UITweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sound/GameSounds.h"

void ResultMenuController::Show(Action onShow) {
    // The base activates the content at once. It gets no callback, because onShow would then run
    // before anything has moved and again at the end.
    MenuController::Show(nullptr);
    constexpr platform::Vector2 kMiddle{0.5f, 0.5f};
    constexpr float kFly = 0.2f;
    platform::Sequence sequence = platform::Tweens::NewSequence();
    if (platform::Image* backdrop = background.get())
        sequence.Insert(0.f, platform::UITweens::Fade(*backdrop, BACKGROUND_ALPHA, 0.5f));
    // Start times are absolute, so moves overlap: the header flies from 0.15 to 0.35 s, the trophy
    // row from 0.2 to 0.4 s. With a button present the last move ends at 1.0 + 0.2 = 1.2 s, and
    // onShow waits for that.
    menu_tweens::InsertAnchorsTo(sequence, 0.15f, header.get(), kMiddle, kFly);
    menu_tweens::InsertAnchorsTo(sequence, 0.2f, tropheeContainer.get(), kMiddle, kFly);
    menu_tweens::InsertAnchorsTo(sequence, 0.35f, subTitleLine.get(), kMiddle, kFly);
    menu_tweens::InsertAnchorsTo(sequence, 0.6f, items.get(), kMiddle, kFly);
    platform::Button* button = ResultButton();
    menu_tweens::InsertAnchorsTo(sequence, 1.0f,
                                 button ? button->gameObject()->GetComponent<platform::RectTransform>() : nullptr,
                                 kMiddle, kFly);
    // The callback is copied into the lambda because the sequence outlives this call, and tested
    // because MenuManager passes null.
    sequence.OnComplete(this, [onShow] {
        if (onShow) onShow();
    });
}

void ResultMenuController::ShowResultsOfKind(bool won, SoundId sound) {
    if (!match) return;
    // Captures a handle, not this: the match is shared and may outlive the screen, and the
    // listener then finds no screen and returns. The test on won drops results of the other kind.
    match->onResult.AddListener([self = platform::Handle<ResultMenuController>(this), won, sound](const MatchResult& result) {
        ResultMenuController* screen = self.get();
        if (!screen || result.won != won) return;
        GameSounds::Play(sound);
        const Settlement& s = result.settlement;
        screen->ShowRewards(s.coinsShown, s.gemsShown);
        screen->ShowTrophyChange(s.trophyChange, s.trophyText);
    });
}

void ResultMenuController::FindTropheeCountText() {
    if (platform::RectTransform* row = tropheeContainer.get())
        _tropheeCountText = row->gameObject()->GetComponentInChildren<platform::Text>(true);
}

void ResultMenuController::ShowRewards(std::int64_t coins, std::int64_t gems) {
    if (platform::Text* t = coinText.get()) t->text = fmt::format("+{0}", coins);
    if (platform::Text* t = gemText.get()) t->text = fmt::format("+{0}", gems);
}

void ResultMenuController::ShowTrophyChange(std::int32_t change, const std::string& text) {
    platform::Text* label = _tropheeCountText.get();
    if (!label) return;
    // Hides the label's parent, so whatever stands beside the label in the row disappears with it.
    if (change == 0)
        if (platform::Transform* row = label->transform().parent()) row->gameObject()->SetActive(false);
    label->text = text;
}

void ResultMenuController::Describe(nlohmann::json& out) const {
    MenuController::Describe(out);
    if (const platform::Text* t = coinText.get()) out["coinText"] = t->text;
    if (const platform::Text* t = gemText.get()) out["gemText"] = t->text;
    if (const platform::Text* t = _tropheeCountText.get()) {
        out["tropheeCountText"] = t->text;
        const platform::Transform* row = t->transform().parent();
        out["trophyRowShown"] = row && row->gameObject()->activeSelf();
    }
}
