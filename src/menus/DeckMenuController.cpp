/*
 * Builds the deck screen's cards from the saved deck and the current level, and opens the card
 * popup and the replace mode over them. LoadValues drives each rebuild: the old cards go, the deck
 * card is made, then the collection cards, which are looked up among the deck's cards to be
 * marked. That lookup is why the deck has to be loaded first. The lists hold handles rather than
 * owning the card objects, so each use checks that the card still exists.
 */
#include "menus/DeckMenuController.h"

#include <algorithm>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "data/ArgumentError.h"
#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "data/LevelDatabase.h"
#include "menus/CardCollectionController.h"
#include "menus/CardInfoPopup.h"
#include "menus/MainMenuController.h"
#include "menus/ReplaceCardController.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void DeckMenuController::Awake() {
    _mainMenuController = gameObject()->GetComponentInParent<MainMenuController>(true);
    LoadValues();
}

void DeckMenuController::LoadValues() {
    ClearValues();
    LoadDeck();
    LoadCollections();
    if (MainMenuController* menu = _mainMenuController.get()) menu->RefreshProfileData();
    if (CartController* cart = cartController.get()) cart->OnStart();
}

// Destroys the objects before dropping the handles, because the handles are what leads to them.
// Empty lists pass through unharmed, so the first load can start here too.
void DeckMenuController::ClearValues() {
    for (auto* list : {&_decks, &_collections}) {
        for (const auto& card : *list)
            if (CardCollectionController* c = card.get()) platform::Destroy(c->gameObject());
        list->clear();
    }
}

void DeckMenuController::LoadDeck() {
    // Set before the try: a throw from GetDeckCard leaves the assignment undone, and this value
    // then stands.
    HeroType deck = HeroType::ARCHER;
    try {
        deck = HeroDatabase::GetDeckCard();
    } catch (const ArgumentError&) {
        // A damaged deck entry: the cart says so and carries the archer; the screen shows it too.
    }
    CreateCard(deck, true);
}

void DeckMenuController::LoadCollections() {
    // Unlocked cards are made during the first pass, locked ones are set aside for sorting. At
    // level 3 with lock levels 0, 8, 3, 5 the cards come out as 0, 3, 5, 8 and the label reads
    // "2/4".
    const std::int32_t level = LevelDatabase::GetCurrentLevel();
    std::vector<Hero> heroes = HeroHelpers::GetAllHerosData(nullptr);  // card index order
    std::vector<Hero> locked;
    std::int32_t unlocked = 0;
    for (const Hero& hero : heroes) {
        if (level >= hero.lockLevel) {
            CreateCard(hero.heroType, false);
            ++unlocked;
        } else {
            locked.push_back(hero);
        }
    }
    // The stable sort keeps card index order among heroes that share a lock level.
    std::stable_sort(locked.begin(), locked.end(), [](const Hero& a, const Hero& b) { return a.lockLevel < b.lockLevel; });
    for (const Hero& hero : locked) CreateCard(hero.heroType, false);
    // The cards above were all made with the flag off; this pass turns it on for a hero that also
    // has a slot in the deck.
    for (const auto& handle : _collections)
        if (CardCollectionController* card = handle.get())
            card->SetIsInDeck(GetIndexSlotByDeckCard(card->GetHeroData().heroType) >= 0);
    if (platform::Text* t = collectionCardsCount.get())
        t->text = fmt::format("{0}/{1}", unlocked, static_cast<int>(heroes.size()));
}

void DeckMenuController::CreateCard(HeroType cardType, bool isInDeck) {
    platform::Transform* parent = isInDeck ? deckCardsContent.get() : collectionCardsContent.get();
    platform::GameObject* made = platform::Resources::Instantiate(CardCollectionController::TEMPLATE_PATH, parent);
    auto* card = made ? made->GetComponent<CardCollectionController>() : nullptr;
    // Without a card component nothing joins a list, so the lists receive only cards that have
    // their hero data.
    if (!card) return;
    // The flag goes in before the data, so it already holds when SetData runs.
    card->SetIsInDeck(isInDeck);
    card->SetData(cardType, false);
    made->name = card->GetHeroData().GetHeroName();  // scripts reach each card by its hero
    (isInDeck ? _decks : _collections).emplace_back(card);
}

void DeckMenuController::OpenHeroInfoPopup(const Hero& heroData, CardCollectionController* card) {
    if (CardInfoPopup* old = _cardInfoPopup.get()) platform::Destroy(old->gameObject());
    MainMenuController* menu = _mainMenuController.get();
    platform::GameObject* made =
        platform::Resources::Instantiate(CardInfoPopup::TEMPLATE_PATH, menu ? menu->content.get() : nullptr);
    CardInfoPopup* popup = made ? made->GetComponent<CardInfoPopup>() : nullptr;
    // Stored before the null check, so a failed instantiation also clears the handle to the old
    // popup.
    _cardInfoPopup = popup;
    if (!popup) return;
    popup->SetData(heroData, card);
    // A null card counts as neither locked nor in the deck: its popup shows the buttons, the use
    // button included.
    if (card && card->IsLock()) {
        popup->HideButtons();
    } else {
        popup->ShowButtons();
        if (card && card->IsInDeck())
            popup->HideUseButton();
        else
            popup->ShowUseButton();
    }
    onCardPopupOpening.Invoke(*popup, card);
    popup->Open();
}

void DeckMenuController::OpenReplaceCard(CardCollectionController* card) {
    // Set before the panel is activated, so code that runs on activation can already ask for the
    // chosen card.
    _cardCollectionReplace = card;
    if (ReplaceCardController* panel = replaceContainer.get()) panel->gameObject()->SetActive(true);
    if (platform::Transform* collection = collectionCardsContent.get()) collection->gameObject()->SetActive(false);
    for (const auto& handle : _decks)
        if (CardCollectionController* c = handle.get()) c->StartShake();
}

void DeckMenuController::CloseReplaceCard() {
    _cardCollectionReplace = nullptr;
    if (ReplaceCardController* panel = replaceContainer.get()) panel->gameObject()->SetActive(false);
    if (platform::Transform* collection = collectionCardsContent.get()) collection->gameObject()->SetActive(true);
    for (const auto& handle : _decks)
        if (CardCollectionController* c = handle.get()) c->StopShake();
}

// Returns the position in the deck list, or -1 for a hero outside it. A card that no longer exists
// is skipped but still takes up its index.
int DeckMenuController::GetIndexSlotByDeckCard(HeroType heroType) const {
    for (std::size_t i = 0; i < _decks.size(); ++i)
        if (const CardCollectionController* c = _decks[i].get(); c && c->GetHeroData().heroType == heroType)
            return static_cast<int>(i);
    return -1;
}

void DeckMenuController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["replaceMode"] = _cardCollectionReplace.get() != nullptr;
    // This key exists only in replace mode, so "replaceMode" is the one to test first.
    if (const CardCollectionController* c = _cardCollectionReplace.get()) out["replacing"] = c->GetHeroData().GetHeroName();
    if (const platform::Text* t = collectionCardsCount.get()) out["collectionCardsCount"] = t->text;
}
