/*
 * Looks the scene's tutorial sequencer up afresh on each call and keeps no state of its own. The
 * stored onboarding step decides whether a caller gets anything: a non-null result of FirstMatchAt
 * can go straight to Advance, while ResumeInMenu does its own check.
 */
#include "tutorial/TutorialHooks.h"

#include <algorithm>

#include "data/ProfileDatabase.h"
#include "platform/core/Scene.h"
#include "tutorial/TutorialController.h"

namespace tutorial_hooks {

TutorialController* Sequencer() { return platform::FindObjectOfType<TutorialController>(true); }

TutorialController* FirstMatchAt(std::initializer_list<std::int32_t> actionIndices) {
    // The step is tested first, so players past it skip the scene search.
    if (ProfileDatabase::GetOnboardingStep() != ProfileDatabase::ONBOARDING_STEP_NEW) return nullptr;
    TutorialController* tutorial = Sequencer();
    if (!tutorial) return nullptr;
    const std::int32_t at = tutorial->GetCurrentActionIndex();
    return std::find(actionIndices.begin(), actionIndices.end(), at) != actionIndices.end() ? tutorial : nullptr;
}

void Advance(TutorialController& tutorial) {
    tutorial.NextCurrentActionIndex();
    tutorial.OnStart();
}

void ResumeInMenu() {
    constexpr std::int32_t kUpgradeTour = 15;
    constexpr std::int32_t kDeckTour = 20;
    const std::int32_t step = ProfileDatabase::GetOnboardingStep();
    if (step != ProfileDatabase::ONBOARDING_STEP_FIRST_DONE && step != ProfileDatabase::ONBOARDING_STEP_SECOND) return;
    TutorialController* tutorial = Sequencer();
    if (!tutorial) return;
    // The guard above leaves two possible steps, so "not the first" means the second here.
    tutorial->SetCurrentActionIndex(step == ProfileDatabase::ONBOARDING_STEP_FIRST_DONE ? kUpgradeTour : kDeckTour);
    tutorial->OnStart();
}

}  // namespace tutorial_hooks
