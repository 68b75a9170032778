#include "tutorial/MenuTours.h"

#include <algorithm>
#include <string>

#include "data/Constants.h"
#include "data/HeroHelpers.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "menus/ArenaController.h"
#include "menus/CardCollectionController.h"
#include "menus/CardInfoPopup.h"
#include "menus/DeckMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/TabController.h"
#include "menus/TabManager.h"
#include "menus/UpgradeMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"
#include "tutorial/TourSteps.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHooks.h"

namespace {

using tour_steps::Press;
using tour_steps::Tell;

// The rectangle of a component's object, to keep in sight of a step's panel.
template <class T>
platform::Handle<platform::RectTransform> RectOf(const T* c) {
    return c ? c->gameObject()->template GetComponent<platform::RectTransform>() : nullptr;
}



platform::Button* Tab(MainMenuController* menu, TabType type) {
    auto* bar = menu ? menu->gameObject()->GetComponentInChildren<TabManager>(true) : nullptr;
    TabController* tab = bar ? bar->GetTabController(type) : nullptr;
    return tab ? tab->GetButton() : nullptr;
}

platform::Button* Play(MainMenuController* menu) { return menu ? menu->playButton.get() : nullptr; }

// Puts a click step with this number on the card's button, then, once the frame is over, moves
// the tour one number on and plays from there. Run by the card: a card gone before the frame's
// end moves nothing.
platform::Routine PointAtCard(platform::Handle<platform::Button> target, std::int32_t actionIndex) {
    if (platform::Button* b = target.get()) {
        auto& action = b->gameObject()->AddComponent<ClickActionController>();
        action.actionIndex = actionIndex;
        action.targetButton = &b->transform();
    }
    co_await platform::EndOfFrame{};
    if (TutorialController* tutorial = tutorial_hooks::Sequencer()) tutorial_hooks::Advance(*tutorial);
}

bool OnDeckTour() { return ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_SECOND; }

// The deck tour swaps the soldier in: it runs only once the hero tab and the soldier's card are
// open to the player (a player who left the level-2 match is still at level 2 on step 2).
bool DeckTourDue() {
    return LevelDatabase::GetCurrentLevel() >= std::max(Constants::HERO_TAB_LEVEL_UNLOCK,
                                                        HeroHelpers::GetHeroData(HeroType::SOLDIER).lockLevel);
}

}  // namespace

void MenuTours::Awake() {
    const std::int32_t step = ProfileDatabase::GetOnboardingStep();
    if (step == ProfileDatabase::ONBOARDING_STEP_FIRST_DONE)
        BuildUpgradeTour();
    else if (step == ProfileDatabase::ONBOARDING_STEP_SECOND && DeckTourDue())
        BuildDeckTour();
    else
        return;  // no tour here: the menu stays free
    // The tour resumes once the menu is in, and after the hero-unlock greeting if one is up (a
    // step shown over the greeting would lose its first tap to it).
    if (MainMenuController* menu = mainMenu.get()) {
        const platform::Handle<MenuTours> self(this);
        menu->onShown.AddListener([self] {
            MenuTours* tours = self.get();
            if (!tours) return;
            MainMenuController* shown = tours->mainMenu.get();
            if (shown && shown->IsGreeting())
                tours->_resumeAfterGreeting = true;
            else
                tutorial_hooks::ResumeInMenu();
        });
        menu->onGreetingClosed.AddListener([self] {
            MenuTours* tours = self.get();
            if (!tours || !tours->_resumeAfterGreeting) return;
            tours->_resumeAfterGreeting = false;
            tutorial_hooks::ResumeInMenu();
        });
    }
    if (DeckMenuController* deck = deckMenu.get()) {
        deck->onCardShown.AddListener(OnCardShown);
        deck->onCardPopupOpening.AddListener(OnCardPopupOpening);
    }
}

// The deck tour points at the soldier in the collection and then at the archer in the deck.
void MenuTours::OnCardShown(CardCollectionController& card, bool isReplaced) {
    if (!OnDeckTour() || !tutorial_hooks::Sequencer()) return;
    const HeroType hero = card.GetHeroData().heroType;
    if (hero == HeroType::SOLDIER && !isReplaced)
        card.StartRoutine(PointAtCard(card.button, SOLDIER_CARD_ACTION));
    else if (hero == HeroType::ARCHER && card.IsInDeck())
        card.StartRoutine(PointAtCard(card.button, ARCHER_DECK_CARD_ACTION));
}

// The deck tour points at the use button of the soldier's popup.
void MenuTours::OnCardPopupOpening(CardInfoPopup& popup, CardCollectionController* card) {
    if (!OnDeckTour() || !card || card->IsInDeck() || card->GetHeroData().heroType != HeroType::SOLDIER) return;
    if (platform::Button* use = popup.useButton.get(); use && use->gameObject()->activeSelf()) {
        auto& action = use->gameObject()->AddComponent<ClickActionController>();
        action.actionIndex = USE_BUTTON_ACTION;
        action.targetButton = &use->transform();
    }
}

void MenuTours::BuildUpgradeTour() {
    platform::GameObject& tour = *gameObject();
    MainMenuController* menu = mainMenu.get();
    auto* track = menu ? menu->gameObject()->GetComponentInChildren<UpgradeMenuController>(true) : nullptr;
    // The words keep in sight what they are about: the battle tab's arena, the track's stage.
    Tell(tour, 15, "You won coins! Spend them to make your heroes stronger.").keepClear = {
        RectOf(menu ? menu->gameObject()->GetComponentInChildren<ArenaController>(true) : nullptr)};
    Press(tour, 16, Tab(menu, TabType::UPGRADE), "Open the upgrades.");
    Press(tour, 17, track ? track->buyButton.get() : nullptr, "Buy your first upgrade!").keepClear = {
        RectOf(track ? track->levelText.get() : nullptr)};
    Press(tour, 18, Tab(menu, TabType::BATTLE), "Back to the battle tab.");
    Press(tour, 19, Play(menu), "Press play for your next fight!");
}

void MenuTours::BuildDeckTour() {
    platform::GameObject& tour = *gameObject();
    MainMenuController* menu = mainMenu.get();
    Tell(tour, 20, "A new hero has joined you: the soldier! Let's send it into battle.");
    Press(tour, 21, Tab(menu, TabType::HERO), "Open your heroes.");
    // The words on the deck leave the rocking deck card in sight.
    const platform::Handle<platform::RectTransform> deck = deckMenu ? deckMenu->deckContainer : nullptr;
    Tell(tour, 26, "Your deck card is rocking: it is ready to make room.").keepClear = {deck};
    Tell(tour, 27, "The hero in your deck is the one who rides the cart.").keepClear = {deck};
    Tell(tour, 28, "Tap the rocking card to swap in the soldier!").keepClear = {deck};
    // The swap rebuilds the deck screen, whose two soldier cards move the tour two numbers on.
    Press(tour, 32, Tab(menu, TabType::BATTLE), "Back to the battle tab.");
    Press(tour, 33, Play(menu), "Let's fight with your soldier!");
}
