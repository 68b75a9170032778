#pragma once
// The reroll control of the ability choice: for 10 of the match money it draws three new offers.
// Its button is tappable exactly while the money covers the price, and the control hides itself
// after a reroll until the panel next closes.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class RerollController : public platform::Behaviour {
public:
    static constexpr std::int32_t PRICE = 10;

    platform::Handle<platform::GameObject> content;
    platform::Handle<platform::Text> moneyText;  // the match money, shown beside the price (optional)

    void Awake() override;
    void Start() override;
    void Show();
    void Hide();
    void RefreshButtonState();
    void OnReRoll();
    bool IsShown() const;

private:
    platform::Handle<platform::Button> _button;
    std::int32_t _price = PRICE;
};
