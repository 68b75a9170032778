#pragma once
// The tours' access to the scene's sequencer at its fixed action numbers (FirstMatchTour and
// MenuTours, which follow the match's and the menus' moments): the rules of those numbers read
// in one place.
#include <cstdint>
#include <initializer_list>

class TutorialController;

namespace tutorial_hooks {

// The scene's sequencer (inactive included), or none.
TutorialController* Sequencer();
// The first match (onboarding step 0) with the sequencer at one of these numbers: the sequencer,
// else none.
TutorialController* FirstMatchAt(std::initializer_list<std::int32_t> actionIndices);
// Moves the sequencer one number on and plays from there.
void Advance(TutorialController& tutorial);
// The main menu's resumption: step 1 plays from action 15, step 2 from 20; other steps nothing.
void ResumeInMenu();

}  // namespace tutorial_hooks
