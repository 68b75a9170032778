#pragma once
// The deck screen of the hero tab: the deck's one card (the hero that rides the cart) above the
// collection of every hero card, unlocked ones first in card order, then locked ones by unlock
// level, with "{unlocked}/{all}".
//
// Contracts:
//  - LoadValues rebuilds every card object, refreshes the main menu's profile strip and restarts
//    the cart, so it carries the deck hero. It runs when the screen first comes up, after a deck
//    change and after a card level-up.
//  - Replace mode is on exactly while GetCardCollectionReplace() is set: the collection hides,
//    the replace panel shows the chosen card, and the deck card rocks until it is tapped (the
//    choice becomes the deck card) or the panel's cancel is pressed (nothing changes).
//  - OpenHeroInfoPopup replaces any earlier card popup by a new one under the main menu's content:
//    a locked card's popup has no buttons; a card in the deck has no use button; a card at the
//    top level has no level-up button.
#include <vector>

#include "data/Hero.h"
#include "data/HeroType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Text;
}  // namespace platform

class CardCollectionController;
class CartController;
class CardInfoPopup;
class MainMenuController;
class ReplaceCardController;

class DeckMenuController : public platform::Behaviour {
public:
    platform::Handle<platform::RectTransform> deckContainer;
    platform::Handle<platform::RectTransform> collectionContainer;
    platform::Handle<platform::Transform> deckCardsContent;
    platform::Handle<platform::Transform> collectionCardsContent;
    platform::Handle<ReplaceCardController> replaceContainer;
    platform::Handle<platform::Text> collectionCardsCount;
    platform::Handle<CartController> cartController;  // wired with the scene: rides the deck's hero

    void Awake() override;

    void LoadValues();
    void ClearValues();
    void LoadDeck();
    void LoadCollections();
    void CreateCard(HeroType cardType, bool isInDeck);
    void OpenHeroInfoPopup(const Hero& heroData, CardCollectionController* cardCollectionController);

    // A card of the screen has its hero (isReplaced: the card shown apart in replace mode).
    platform::Signal<CardCollectionController&, bool> onCardShown;
    // A card popup has its data and buttons and is about to open (for this card, if any).
    platform::Signal<CardInfoPopup&, CardCollectionController*> onCardPopupOpening;
    void OpenReplaceCard(CardCollectionController* cardCollectionController);
    void CloseReplaceCard();
    int GetIndexSlotByDeckCard(HeroType heroType) const;
    CardCollectionController* GetCardCollectionReplace() const { return _cardCollectionReplace.get(); }
    MainMenuController* GetMainMenuController() const { return _mainMenuController.get(); }
    CardInfoPopup* GetCardInfoPopup() const { return _cardInfoPopup.get(); }
    void OnShow() {}

    void Describe(nlohmann::json& out) const override;

private:
    std::vector<platform::Handle<CardCollectionController>> _decks;
    std::vector<platform::Handle<CardCollectionController>> _collections;
    platform::Handle<MainMenuController> _mainMenuController;
    platform::Handle<CardInfoPopup> _cardInfoPopup;
    platform::Handle<CardCollectionController> _cardCollectionReplace;
};
