/*
 * Fills a hero card from the hero's data and decides what a tap on it does. SetData works out the
 * lock, draws the matching face and then tells the deck screen, which it reaches through its
 * parents. The deck screen also holds the card chosen for replacement: while there is none, a tap
 * opens the popup, and otherwise a tapped deck card passes to OnReplace.
 */
#include "menus/CardCollectionController.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/HeroDatabase.h"
#include "data/LevelDatabase.h"
#include "menus/CardFrameController.h"
#include "menus/DeckMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CardCollectionController::Awake() {
    _deckMenuController = gameObject()->GetComponentInParent<DeckMenuController>(true);
    _cardFrameController = gameObject()->GetComponent<CardFrameController>();
}

// The shake loops without end on this card's transform, so it must be stopped before the card
// goes.
void CardCollectionController::OnDestroy() { _shakeSequence.Kill(); }

void CardCollectionController::SetData(HeroType heroType, bool isReplaced) {
    _heroData = HeroHelpers::GetHeroData(heroType);
    if (platform::Image* icon = iconImage.get()) icon->sprite = _heroData.GetSpriteIcon(false);
    if (platform::Text* t = levelText.get()) t->text = fmt::format("LVL {0}", _heroData.upgradeLevel);
    if (platform::Text* t = nameText.get()) t->text = _heroData.displayName;
    // A hero with lock level 4 is locked at player level 3 and open at 4.
    _isLock = LevelDatabase::GetCurrentLevel() < _heroData.lockLevel;
    if (CardFrameController* frame = _cardFrameController.get()) frame->RefreshUI(_heroData, _isLock);
    if (platform::Button* b = button.get()) {
        // SetData may run again on the same card; without this, one tap would call OnClick several
        // times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] { OnClick(); });
    }
    if (DeckMenuController* deck = _deckMenuController.get()) deck->onCardShown.Invoke(*this, isReplaced);
}

void CardCollectionController::OnClick() {
    if (_isLock) return;
    DeckMenuController* deck = _deckMenuController.get();
    if (!deck) return;
    if (!deck->GetCardCollectionReplace())
        deck->OpenHeroInfoPopup(_heroData, this);
    else if (_isInDeck)
        OnReplace();
}

void CardCollectionController::OnReplace() {
    DeckMenuController* deck = _deckMenuController.get();
    CardCollectionController* chosen = deck ? deck->GetCardCollectionReplace() : nullptr;
    if (!chosen) return;
    // The new deck hero is stored before the screen is rebuilt. LoadValues must stay last, as no
    // member of this card may be used after it.
    HeroDatabase::SetDeckCard(chosen->GetHeroData().heroType);
    deck->CloseReplaceCard();
    deck->LoadValues();  // destroys this card among the others
}

void CardCollectionController::StartShake() {
    _shakeSequence.Kill();
    // The card starts at +5 degrees and swings to -5 in 0.25 s; Yoyo brings it back, so a full
    // rock takes 0.5 s.
    transform().SetLocalEulerAngles({0.f, 0.f, SHAKE_ANGLE});
    _shakeSequence = platform::Tweens::NewSequence()
                         .Append(platform::TransformTweens::LocalRotate(transform(), {0.f, 0.f, -SHAKE_ANGLE}, SHAKE_SECONDS,
                                                                        platform::RotateMode::FullAngle))
                         .SetEase(platform::Ease::Linear)
                         .SetLoops(-1, platform::LoopType::Yoyo);
}

void CardCollectionController::StopShake() {
    _shakeSequence.Kill();
    _shakeSequence = {};
    // The tween may be stopped at any angle, so the card is set upright by hand.
    transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
}

void CardCollectionController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["hero"] = _heroData.GetHeroName();
    out["level"] = _heroData.upgradeLevel;
    out["locked"] = _isLock;
    out["inDeck"] = _isInDeck;
    out["shaking"] = IsShaking();
}
