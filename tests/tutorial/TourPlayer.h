#pragma once
// Playing a tour as a player would: the step the tutorial is waiting on now.
#include "platform/core/Scene.h"
#include "tutorial/TutorialActionController.h"
#include "tutorial/TutorialController.h"

namespace testing_support {

// The action of the tutorial's current number that has started and is not done, or none.
inline TutorialActionController* WaitingStep() {
    auto* tutorial = platform::FindObjectOfType<TutorialController>(true);
    if (!tutorial) return nullptr;
    for (auto* action : platform::ActiveScene().FindObjectsOfType<TutorialActionController>(true))
        if (action->actionIndex == tutorial->GetCurrentActionIndex() && action->HasStarted() && !action->IsActionCompleted)
            return action;
    return nullptr;
}

}  // namespace testing_support
