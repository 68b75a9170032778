/*
 * Switches a priced button between its payable and unpayable looks, and reports both to the JSON
 * description. The button's own interactable flag is the only state, so whatever else changes that
 * flag shows in IsEnabled too. Either widget may be absent.
 */
#include "menus/UpgradeButton.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void UpgradeButton::Enable() {
    if (platform::Button* b = button.get()) b->interactable = true;
    if (platform::Text* t = priceText.get()) t->color = platform::Color(1, 1, 1, 1);
}

void UpgradeButton::Disable() {
    if (platform::Button* b = button.get()) b->interactable = false;
    if (platform::Text* t = priceText.get()) t->color = platform::Color(1, 0, 0, 1);
}

void UpgradeButton::RefreshPrice(std::int32_t price) {
    if (platform::Text* t = priceText.get()) t->text = fmt::format("{0}", price);
}

bool UpgradeButton::IsEnabled() const {
    const platform::Button* b = button.get();
    // A missing button counts as not tappable.
    return b && b->interactable;
}

void UpgradeButton::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["tappable"] = IsEnabled();
    if (const platform::Text* t = priceText.get()) out["price"] = t->text;
}
