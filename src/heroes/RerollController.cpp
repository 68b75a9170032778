/*
 * Trades match money for a new set of ability offers. Start wires the button found in Awake to
 * OnReRoll, which pays through the match of the AbilityManager above it and has that manager
 * redraw. The button state is not polled, so money that changes while the control is shown needs a
 * RefreshButtonState call.
 */
#include "heroes/RerollController.h"

#include <string>

#include "data/ProfileDatabase.h"
#include "heroes/AbilityManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void RerollController::Awake() { _button = gameObject()->GetComponentInChildren<platform::Button>(true); }

void RerollController::Start() {
    if (platform::Button* button = _button.get()) button->onClick.AddListener([this] { OnReRoll(); });
    RefreshButtonState();
}

void RerollController::RefreshButtonState() {
    const std::int32_t money = ProfileDatabase::GetMoneyInGameCount();
    if (platform::Button* button = _button.get()) button->interactable = money >= _price;
    if (platform::Text* text = moneyText.get()) text->text = "Money: " + std::to_string(money);
}

void RerollController::Show() {
    if (platform::GameObject* c = content.get()) c->SetActive(true);
    RefreshButtonState();
}

void RerollController::Hide() {
    if (platform::GameObject* c = content.get()) c->SetActive(false);
}

bool RerollController::IsShown() const {
    platform::GameObject* c = content.get();
    return c && c->activeSelf();
}

void RerollController::OnReRoll() {
    // The button only takes taps while the money covers the price; a call from elsewhere is held to it too.
    AbilityManager* manager = gameObject()->GetComponentInParent<AbilityManager>(true);
    // The payment is tried last, so nothing is spent when no manager is found.
    if (!manager || !manager->match->SpendMoney(_price)) return;
    RefreshButtonState();
    // Deselecting precedes the redraw; nullptr exempts no card.
    manager->DeselectAll(nullptr);
    manager->LoadAbilityItems();
    Hide();
}
