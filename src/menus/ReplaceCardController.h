#pragma once
// The replace-mode panel of the deck screen: the chosen card shown apart (the one card object among
// its children) and a cancel button that leaves replace mode with the deck unchanged.
#include "data/HeroType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
}  // namespace platform

class ReplaceCardController : public platform::Behaviour {
public:
    platform::Handle<platform::Button> cancelButton;

    void Awake() override;
    void SetCurrentCard(HeroType heroType);
    void OnCancelClick();
};
