#pragma once
// One hero card on the deck screen, made from TEMPLATE_PATH: the hero's icon, "LVL {n}" and name,
// or its locked face while the player level is below the hero's lock level.
//
// A tap: a locked card does nothing; outside replace mode the card popup opens for it; in replace
// mode only a card in the deck reacts, by taking the chosen hero (OnReplace). The deck card rocks
// (StartShake) while replace mode waits for that tap, and stands upright again after StopShake.
#include "data/Hero.h"
#include "data/HeroHelpers.h"
#include "data/HeroType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class CardFrameController;
class DeckMenuController;

class CardCollectionController : public platform::Behaviour {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UI/Card/CardCollection";
    static constexpr float SHAKE_ANGLE = 5.f;
    static constexpr float SHAKE_SECONDS = 0.25f;

    platform::Handle<platform::Button> button;
    platform::Handle<platform::Text> levelText;
    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Text> energyCountText;  // authored; no logic fills it
    platform::Handle<platform::Image> iconImage;

    void Awake() override;
    void OnDestroy() override;

    // isReplaced: the card shown apart in the replace-mode panel. The deck screen's onCardShown
    // follows.
    void SetData(HeroType heroType, bool isReplaced);
    void OnReplace();
    void StartShake();
    void StopShake();

    void SetIsInDeck(bool isInD) { _isInDeck = isInD; }
    bool IsInDeck() const { return _isInDeck; }
    void SetIsLock(bool isL) { _isLock = isL; }
    bool IsLock() const { return _isLock; }
    const Hero& GetHeroData() const { return _heroData; }
    bool IsShaking() const { return _shakeSequence.IsActive(); }

    void Describe(nlohmann::json& out) const override;

private:
    void OnClick();

    Hero _heroData = HeroHelpers::GetHeroData(HeroType::ARCHER, 1);  // until SetData
    bool _isInDeck = false;
    bool _isLock = false;
    platform::Sequence _shakeSequence;
    platform::Handle<DeckMenuController> _deckMenuController;
    platform::Handle<CardFrameController> _cardFrameController;
};
