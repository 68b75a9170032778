#pragma once
// A small priced button (the card popup's level-up): tappable with its price in white, or not
// tappable with its price in red.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class UpgradeButton : public platform::Behaviour {
public:
    platform::Handle<platform::Button> button;
    platform::Handle<platform::Text> priceText;

    void Enable();
    void Disable();
    // The price as a plain number ("{0}").
    void RefreshPrice(std::int32_t price);
    bool IsEnabled() const;

    void Describe(nlohmann::json& out) const override;
};
