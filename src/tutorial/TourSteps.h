#pragma once
// Making a tour's steps: each on its own child object of the tour, numbered.
#include <cstdint>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "tutorial/ClickWithTextActionController.h"
#include "tutorial/TextDisplayActionController.h"

namespace tour_steps {

template <class TAction>
TAction& Step(platform::GameObject& tour, std::int32_t number) {
    platform::GameObject* holder = platform::CreateGameObject("Step " + std::to_string(number), &tour.transform());
    auto& action = holder->AddComponent<TAction>();
    action.actionIndex = number;
    return action;
}

// A message, done at a tap.
inline TextDisplayActionController& Tell(platform::GameObject& tour, std::int32_t number, const std::string& message) {
    auto& text = Step<TextDisplayActionController>(tour, number);
    text.message = message;
    return text;
}

// A button to press, with a message beside it.
inline ClickWithTextActionController& Press(platform::GameObject& tour, std::int32_t number, platform::Button* button,
                                            const std::string& message) {
    auto& click = Step<ClickWithTextActionController>(tour, number);
    click.targetButton = button;
    click.message = message;
    return click;
}

}  // namespace tour_steps
