/*
 * Builds the guided first match as steps numbered 0 to 11 and ties them to the match's events.
 * Awake creates the messages and card presses and subscribes to the events; a routine begun in
 * Start adds the steps that point at slots (2, 5, 8 and 10) a frame later. Each match listener
 * first asks At whether the tour stands at a step it serves, and otherwise does nothing. The step
 * numbers are repeated in the builders, the listeners and FixedOffer, so renumbering a step means
 * changing all of them together.
 */
#include "tutorial/FirstMatchTour.h"

#include <array>
#include <string>
#include <vector>

#include "battle/CartController.h"
#include "battle/HeroController.h"
#include "battle/SlotController.h"
#include "heroes/AbilityItemController.h"
#include "heroes/AbilityManager.h"
#include "match/Match.h"
#include "menus/InGameMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "tutorial/ClickActionController.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/DragWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"
#include "tutorial/TourSteps.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHooks.h"

namespace {

using tour_steps::Press;
using tour_steps::Step;
using tour_steps::Tell;

// A message that stays until the game moves the tour on (a level-up, the spawner).
void Say(platform::GameObject& tour, std::int32_t number, const std::string& message) {
    Tell(tour, number, message).canStopWithClick = false;
}

}  // namespace

void FirstMatchTour::Awake() {
    std::vector<platform::Button*> cards;
    if (AbilityManager* panel = choice.get())
        for (AbilityItemController* card : panel->gameObject()->GetComponentsInChildren<AbilityItemController>(true))
            cards.push_back(card->gameObject()->GetComponent<platform::Button>());
    // Makes the list exactly three long, so that cards[0] and cards[1] can be read even when the
    // panel is unassigned or has fewer cards; the missing ones are null.
    cards.resize(3, nullptr);
    platform::GameObject& tour = *gameObject();
    Say(tour, 0, "Monsters are coming for your cart! Your hero shoots them by itself.");
    Press(tour, 1, cards[0], "Level up! Pick a skill for your hero.");
    Say(tour, 3, "Defeat monsters to fill the bar and level up again.");
    // The second card, because FixedOffer puts EXPLOSIVE at position 1 of this offer. Steps 1 and
    // 7 use the first card, where FIRE lies both times.
    Press(tour, 4, cards[1], "Another skill! Take this one.");
    Say(tour, 6, "Great! Keep the monsters back for one more level.");
    Press(tour, 7, cards[0], "A card you already own makes that skill stronger!");
    Say(tour, 9, "Well done! Now a little trick...");
    // Not built through Say, so canStopWithClick keeps its default here.
    auto& end = Step<TextDisplayActionController>(tour, 11);
    end.message = "Linked skills fire together. Now protect the cart!";
    Follow();
}

void FirstMatchTour::Follow() {
    if (InGameMenuController* menu = hud.get())
        menu->onFirstMatchStart.AddListener([] {
            if (TutorialController* tutorial = tutorial_hooks::Sequencer()) tutorial->OnStart();
        });
    // Without a match only the start listener above is in place, and no match event moves the
    // tour.
    if (!match) return;
    const auto advanceAt = [](std::initializer_list<std::int32_t> numbers) {
        if (TutorialController* tutorial = At(numbers)) tutorial_hooks::Advance(*tutorial);
    };
    // An opened choice ends the waiting messages: 0 leads to card step 1, 3 to 4 and 6 to 7.
    match->onChoiceOpened.AddListener([advanceAt] { advanceAt({0, 3, 6}); });
    match->onOfferSelected.AddListener([advanceAt] { advanceAt({1}); });
    // The match may outlive the tour, so the listener holds a handle and checks it at each call.
    match->onAbilityPlaced.AddListener([self = platform::Handle<FirstMatchTour>(this)](bool upgrade) {
        if (FirstMatchTour* tour = self.get()) tour->OnAbilityPlaced(upgrade);
    });
    Match* played = match.get();  // the listeners live in the match itself
    // The first spawn attempt during step 9 is held back and the game paused, which gives the
    // player quiet for the drag of step 10. Once the tour has moved on, At({9}) no longer matches
    // and hold is left as it came.
    match->onSpawnAttempt.AddListener([played](bool& hold) {
        TutorialController* tutorial = At({9});
        if (!tutorial) return;
        hold = true;
        played->PauseGame();
        tutorial_hooks::Advance(*tutorial);
    });
    match->onLinkFormed.AddListener([played] {
        TutorialController* tutorial = At({10});
        if (!tutorial) return;
        // Starts the panel's fade and does not wait for it, so the game resumes while the message
        // is still fading.
        tutorial->ValidateCurrentDrag();
        played->ResumeGame();
    });
    match->fixedOffer = [](std::size_t position) { return FixedOffer(position); };
}

TutorialController* FirstMatchTour::At(std::initializer_list<std::int32_t> actionIndices) {
    return tutorial_hooks::FirstMatchAt(actionIndices);
}

std::optional<AbilityType> FirstMatchTour::FixedOffer(std::size_t position) {
    using A = AbilityType;
    // The offers for card steps 1, 4 and 7 are fixed while the tour still stands at 0, 2 and 5.
    // The order of each array must match the card its step points at: at step 2, position 1 gives
    // EXPLOSIVE, and step 4 points at cards[1].
    TutorialController* tutorial = At({0, 2, 5});
    // The position check keeps the index within the three-element arrays below. An empty result
    // means the tour fixes nothing for that card.
    if (!tutorial || position > 2) return std::nullopt;
    switch (tutorial->GetCurrentActionIndex()) {
        case 0: return std::array{A::FIRE, A::FROST, A::ELECTRIC}[position];
        case 2: return std::array{A::ELECTRIC, A::EXPLOSIVE, A::FROST}[position];
        case 5: return std::array{A::FIRE, A::KNOCKBACK, A::ELECTRIC}[position];
        default: return std::nullopt;
    }
}

// The guided placements (2, 5) and the guided upgrade (8) leave no slot to tap until the tour
// says which.
void FirstMatchTour::OnAbilityPlaced(bool upgrade) {
    TutorialController* tutorial = At({2, 5, 8});
    if (!tutorial) return;
    const bool guidedUpgrade = tutorial->GetCurrentActionIndex() == 8;
    // True for a new placement at step 2 or 5 and for an upgrade at step 8. A new placement at
    // step 8 gives false == true, so the colliders stay as they are, yet the tour still moves on.
    if (upgrade == guidedUpgrade)
        if (CartController* c = cart.get(); c && !c->GetHeroControllers().empty())
            if (HeroController* first = c->GetHeroControllers().front().get()) first->DisableAllSlotsCollider(-1);
    tutorial->ValidateClickAction();
    tutorial_hooks::Advance(*tutorial);
}

void FirstMatchTour::Start() { StartRoutine(AddSlotSteps()); }

platform::Routine FirstMatchTour::AddSlotSteps() {
    // The cart, hero and slots are looked up only after this wait, so what they hold a frame after
    // Start is what counts.
    co_await platform::NextFrame{};
    CartController* riding = cart.get();
    HeroController* hero =
        riding && !riding->GetHeroControllers().empty() ? riding->GetHeroControllers().front().get() : nullptr;
    // With no hero or fewer than three slots, steps 2, 5, 8 and 10 are not created at all.
    if (!hero || hero->GetSlotControllers().size() < 3) co_return;
    // By the slots' own numbers (the row's list runs in its own order).
    auto slot = [hero](std::int32_t index) -> platform::Transform* {
        for (const auto& s : hero->GetSlotControllers())
            if (s && s->index == index) return &s->transform();
        return nullptr;
    };
    platform::GameObject& tour = *gameObject();
    // Pairs of step number and slot index. Steps 2 and 8 share slot 2, because the FIRE card
    // placed there first is the one upgraded later; step 5 sends EXPLOSIVE to slot 0. A slot that
    // is not found gives a null target, which the click step reports as no longer possible.
    for (const auto& [number, index] : {std::pair{2, 2}, std::pair{5, 0}, std::pair{8, 2}})
        Step<ClickActionController>(tour, number).targetButton = slot(index);
    auto& drag = Step<DragWithTextActionController>(tour, 10);
    // Slot 0 holds the explosive skill since step 5, so the hand shows that one being dragged.
    drag.startPointTransform = slot(0);
    drag.isWorldStartPoint = true;
    // The drop point lies between the empty slot 1 and the fire slot, so that the explosive slot
    // passes slot 1 and lands beside the fire one (a drop right on slot 1 would leave the order).
    platform::Transform* empty = slot(1);
    platform::Transform* fire = slot(2);
    // If either slot is missing, endPointTransform stays unset and the drag step reports missing
    // references when started.
    if (empty && fire) {
        // The mark shares the parent of slot 1, so it is carried along when that parent moves.
        // With the slots at x = 1 and x = 2 it stands at 1.5.
        platform::GameObject* mark = platform::CreateGameObject("Link Drop Point", empty->parent());
        mark->transform().SetPosition((empty->position() + fire->position()) * 0.5f);
        drag.endPointTransform = &mark->transform();
    }
    drag.isWorldEndPoint = true;
    drag.message = "Drag this red skill next to the other red one to link them!";
}
