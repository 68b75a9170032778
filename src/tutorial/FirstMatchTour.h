#pragma once
// The guided first match (onboarding step 0), actions 0 to 11: a welcome; pick the first skill
// card and drop it on the lit slot; kills bring levels; pick and place the second; the third card
// upgrades the first; the battle pauses to show dragging, and a drag that links two red skills
// resumes it; a closing word, then the match plays on.
//
// The card steps point at the choice panel's cards (made with the scene); the slot steps point at
// the deck hero's slots, which exist only once the cart has its hero, so they are made a frame
// after the tour starts (long before the first card is picked).
//
// The game does not know the tour's numbers: the tour follows the match's moments and the HUD's
// first-match start, and moves the sequencer on where its numbers say:
//  - the HUD starts the first match: the tour begins (action 0);
//  - the choice opens at 0, 3 and 6; an ability card is selected at 1;
//  - an ability is placed at 2 and 5 (the guided placements) or upgraded at 8 (the guided
//    upgrade): the first hero's slots stop taking taps until the next slot step says which;
//  - a spawn attempt at 9 is held back and the battle pauses for the linking lesson; a link
//    formed at 10 ends the lesson and the battle resumes;
//  - the offers of the choices at 0 (fire, frost, electric), 2 (electric, explosive, frost) and 5
//    (fire, knockback, electric) are fixed; the others show the draw.
// Each applies only while the player is still at onboarding step 0.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>

#include "data/AbilityType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class AbilityManager;
class CartController;
class InGameMenuController;
class Match;
class TutorialController;

class FirstMatchTour : public platform::Behaviour {
public:
    // Wired with the scene.
    std::shared_ptr<Match> match;
    platform::Handle<InGameMenuController> hud;
    platform::Handle<AbilityManager> choice;
    platform::Handle<CartController> cart;

    void Awake() override;
    void Start() override;

private:
    void Follow();
    // The sequencer when the first match stands at one of these numbers, else none.
    static TutorialController* At(std::initializer_list<std::int32_t> actionIndices);
    static std::optional<AbilityType> FixedOffer(std::size_t position);
    void OnAbilityPlaced(bool upgrade);
    platform::Routine AddSlotSteps();
};
