#pragma once
// Making a tour's steps: each on its own child object of the tour, numbered.
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace tour_steps {

template <class TAction>
TAction& Step(platform::GameObject& tour, std::int32_t number) {
    platform::GameObject* holder = platform::CreateGameObject("Step " + std::to_string(number), &tour.transform());
    auto& action = holder->AddComponent<TAction>();
    action.actionIndex = number;
    return action;
}

}  // namespace tour_steps
