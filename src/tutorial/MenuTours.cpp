#include "tutorial/MenuTours.h"

#include <string>

#include "data/ProfileDatabase.h"
#include "menus/UpgradeMenuController.h"
#include "menus/MainMenuController.h"
#include "menus/TabController.h"
#include "menus/TabManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/TourSteps.h"
#include "tutorial/TextDisplayActionController.h"

namespace {

using tour_steps::Step;

void Tell(platform::GameObject& tour, std::int32_t number, const std::string& message) {
    Step<TextDisplayActionController>(tour, number).message = message;
}

void Press(platform::GameObject& tour, std::int32_t number, platform::Button* button, const std::string& message) {
    auto& click = Step<ClickWithTextActionController>(tour, number);
    click.targetButton = button;
    click.message = message;
}

platform::Button* Tab(TabType type) {
    auto* bar = platform::FindObjectOfType<TabManager>(true);
    TabController* tab = bar ? bar->GetTabController(type) : nullptr;
    return tab ? tab->GetButton() : nullptr;
}

platform::Button* Play() {
    auto* menu = platform::FindObjectOfType<MainMenuController>(true);
    return menu ? menu->playButton.get() : nullptr;
}

}  // namespace

void MenuTours::Awake() {
    const std::int32_t step = ProfileDatabase::GetOnboardingStep();
    if (step == ProfileDatabase::ONBOARDING_STEP_FIRST_DONE) BuildUpgradeTour();
    if (step == ProfileDatabase::ONBOARDING_STEP_SECOND) BuildDeckTour();
}

void MenuTours::BuildUpgradeTour() {
    platform::GameObject& tour = *gameObject();
    auto* track = platform::FindObjectOfType<UpgradeMenuController>(true);
    Tell(tour, 15, "You won coins! Spend them to make your heroes stronger.");
    Press(tour, 16, Tab(TabType::UPGRADE), "Open the upgrades.");
    Press(tour, 17, track ? track->buyButton.get() : nullptr, "Buy your first upgrade!");
    Press(tour, 18, Tab(TabType::BATTLE), "Back to the battle tab.");
    Press(tour, 19, Play(), "Press play for your next fight!");
}

void MenuTours::BuildDeckTour() {
    platform::GameObject& tour = *gameObject();
    Tell(tour, 20, "A new hero has joined you: the soldier! Let's send it into battle.");
    Press(tour, 21, Tab(TabType::HERO), "Open your heroes.");
    Tell(tour, 26, "Your deck card is rocking: it is ready to make room.");
    Tell(tour, 27, "The hero in your deck is the one who rides the cart.");
    Tell(tour, 28, "Tap the rocking card to swap in the soldier!");
    // The swap rebuilds the deck screen, whose two soldier cards move the tour two numbers on.
    Press(tour, 32, Tab(TabType::BATTLE), "Back to the battle tab.");
    Press(tour, 33, Play(), "Let's fight with your soldier!");
}
