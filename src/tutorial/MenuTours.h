#pragma once
// The two guided tours of the main menu, made for the onboarding step the player is at:
//  - step 1, the upgrade tour (actions 15 to 19): the coins just won, open the upgrade tab, buy
//    the first stage, back to the battle tab, press play;
//  - step 2, the deck tour (actions 20 to 33): the new hero, open the hero tab (21), tap the
//    soldier card (24, put on it by the deck screen), press its popup's use button (25, put on it
//    by the deck screen with the popup), three words while the deck card rocks (26 to 28), tap
//    that deck card (29, put on it by the deck screen) to swap, back to the battle tab (32), press
//    play (33).
// A press that builds the deck screen moves the tour three numbers on: one as its step completes
// and one for each card that points at a step, at the end of that frame (the archer deck card and
// the soldier card when it first shows; the soldier's deck and collection cards after the swap).
// So the hero tab's step is 21, and no step 22, 23, 30 or 31 exists. Each step that buys or
// swaps checks that it still can (a tour replayed after the game was quit buys nothing twice).
//
// The menus do not know these numbers: the tours follow the main menu's entry (step 1 resumes
// from 15, step 2 from 20) and the deck screen's cards and popups as they show. The deck tour
// runs only from the level where the hero tab and the soldier are open (3); before that, step 2
// leaves the menu free.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class CardCollectionController;
class CardInfoPopup;
class DeckMenuController;
class MainMenuController;

class MenuTours : public platform::Behaviour {
public:
    static constexpr std::int32_t SOLDIER_CARD_ACTION = 24;
    static constexpr std::int32_t USE_BUTTON_ACTION = 25;
    static constexpr std::int32_t ARCHER_DECK_CARD_ACTION = 29;

    // Wired with the scene.
    platform::Handle<MainMenuController> mainMenu;
    platform::Handle<DeckMenuController> deckMenu;

    void Awake() override;

private:
    void BuildUpgradeTour();
    void BuildDeckTour();
    static void OnCardShown(CardCollectionController& card, bool isReplaced);
    static void OnCardPopupOpening(CardInfoPopup& popup, CardCollectionController* card);

    bool _resumeAfterGreeting = false;
};
