#pragma once
// The guided first match (onboarding step 0), actions 0 to 11: a welcome; pick the first skill
// card and drop it on the lit slot; kills bring levels; pick and place the second; the third card
// upgrades the first; the battle pauses to show dragging, and a drag that links two red skills
// resumes it; a closing word, then the match plays on.
//
// The card steps point at the choice panel's cards (made with the scene); the slot steps point at
// the deck hero's slots, which exist only once the cart has its hero, so they are made a frame
// after the tour starts (long before the first card is picked).
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class FirstMatchTour : public platform::Behaviour {
public:
    void Awake() override;
    void Start() override;

private:
    platform::Routine AddSlotSteps();
};
