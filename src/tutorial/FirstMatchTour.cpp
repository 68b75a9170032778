#include "tutorial/FirstMatchTour.h"

#include <string>
#include <vector>

#include "battle/CartController.h"
#include "battle/HeroController.h"
#include "heroes/AbilityItemController.h"
#include "heroes/AbilityManager.h"
#include "battle/SlotController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/TourSteps.h"
#include "tutorial/DragWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"

namespace {

using tour_steps::Step;

// A message that stays until the game moves the tour on (a level-up, the spawner).
void Say(platform::GameObject& tour, std::int32_t number, const std::string& message) {
    auto& text = Step<TextDisplayActionController>(tour, number);
    text.canStopWithClick = false;
    text.message = message;
}

void PickCard(platform::GameObject& tour, std::int32_t number, platform::Button* card, const std::string& message) {
    auto& click = Step<ClickWithTextActionController>(tour, number);
    click.targetButton = card;
    click.message = message;
}

}  // namespace

void FirstMatchTour::Awake() {
    std::vector<platform::Button*> cards;
    if (auto* choice = platform::FindObjectOfType<AbilityManager>(true))
        for (AbilityItemController* card : choice->gameObject()->GetComponentsInChildren<AbilityItemController>(true))
            cards.push_back(card->gameObject()->GetComponent<platform::Button>());
    cards.resize(3, nullptr);
    platform::GameObject& tour = *gameObject();
    Say(tour, 0, "Monsters are coming for your cart! Your hero shoots them by itself.");
    PickCard(tour, 1, cards[0], "Level up! Pick a skill for your hero.");
    Say(tour, 3, "Defeat monsters to fill the bar and level up again.");
    PickCard(tour, 4, cards[1], "Another skill! Take this one.");
    Say(tour, 6, "Great! Keep the monsters back for one more level.");
    PickCard(tour, 7, cards[0], "A card you already own makes that skill stronger!");
    Say(tour, 9, "Well done! Now a little trick...");
    auto& end = Step<TextDisplayActionController>(tour, 11);
    end.message = "Linked skills fire together. Now protect the cart!";
}

void FirstMatchTour::Start() { StartRoutine(AddSlotSteps()); }

platform::Routine FirstMatchTour::AddSlotSteps() {
    co_await platform::NextFrame{};
    auto* cart = platform::FindObjectOfType<CartController>();
    HeroController* hero = cart && !cart->GetHeroControllers().empty() ? cart->GetHeroControllers().front().get() : nullptr;
    if (!hero || hero->GetSlotControllers().size() < 3) co_return;
    // By the slots' own numbers (the row's list runs in its own order).
    auto slot = [hero](std::int32_t index) -> platform::Transform* {
        for (const auto& s : hero->GetSlotControllers())
            if (s && s->index == index) return &s->transform();
        return nullptr;
    };
    platform::GameObject& tour = *gameObject();
    for (const auto& [number, index] : {std::pair{2, 2}, std::pair{5, 0}, std::pair{8, 2}})
        Step<ClickActionController>(tour, number).targetButton = slot(index);
    auto& drag = Step<DragWithTextActionController>(tour, 10);
    drag.startPointTransform = slot(0);
    drag.isWorldStartPoint = true;
    // The drop point lies between the empty slot 1 and the fire slot, so that the explosive slot
    // passes slot 1 and lands beside the fire one (a drop right on slot 1 would leave the order).
    platform::Transform* empty = slot(1);
    platform::Transform* fire = slot(2);
    if (empty && fire) {
        platform::GameObject* mark = platform::CreateGameObject("Link Drop Point", empty->parent());
        mark->transform().SetPosition((empty->position() + fire->position()) * 0.5f);
        drag.endPointTransform = &mark->transform();
    }
    drag.isWorldEndPoint = true;
    drag.message = "Drag this red skill next to the other red one to link them!";
}
