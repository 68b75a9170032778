/*
 * Fills an offer card with an ability or a hero and gives its button the matching action. Either
 * SetData replaces the card's record, texts, pictures and tap action. A tap on an ability card
 * goes through the AbilityManager above it, which deselects the other cards, and OnSelect then
 * shows on the cart where the ability can go. A tap on a hero card changes the cart and closes the
 * panel without any selection.
 */
#include "heroes/AbilityItemController.h"

#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/SlotController.h"
#include "data/DisplayHelpers.h"
#include "data/HeroHelpers.h"
#include "heroes/AbilityManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

void SetText(const platform::Handle<platform::Text>& label, const std::string& text) {
    if (platform::Text* t = label.get()) t->text = text;
}

void SetShown(const platform::Handle<platform::Text>& label, bool shown) {
    if (platform::Text* t = label.get()) t->gameObject()->SetActive(shown);
}

}  // namespace

AbilityManager* AbilityItemController::Manager() const {
    return gameObject()->GetComponentInParent<AbilityManager>(true);
}

// Reaches the row through the first star that has a grandparent and stops there, since the stars
// share one row.
void AbilityItemController::SetStarRowActive(bool active) {
    for (const auto& star : upgradeLevelStars)
        if (platform::Image* image = star.get())
            if (platform::Transform* parent = image->transform().parent())
                if (platform::Transform* row = parent->parent()) {
                    row->gameObject()->SetActive(active);
                    return;
                }
}

// Cards are refilled at every draw. Old listeners must go first, or one tap would also run the
// actions of earlier offers.
void AbilityItemController::SetOnClick(std::function<void()> onClick) {
    auto* button = gameObject()->GetComponent<platform::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onClick));
}

// A null ability only clears both records; the texts, pictures and tap action stay as they are.
void AbilityItemController::SetData(const AbilityPtr& ability) {
    _currentAbility = ability;
    _currentHero.reset();
    if (!ability) return;
    SetText(nameAbility, DisplayHelpers::ToUpper(ability->displayName));
    SetText(descriptionAbility, ability->description);
    if (platform::Image* icon = iconAbility.get()) {
        icon->sprite = ability->GetIconSprite();
        // Undoes the half turn that a hero offer gives the same icon.
        icon->transform().SetLocalEulerAngles({0, 0, 0});
    }
    for (const auto* image : {&containerImage, &iconContainerImage})
        if (platform::Image* i = image->get()) i->sprite = ability->GetAbilityBackgroundIconSprite(false);

    const bool isNew = ability->upgradeLevel <= 1;
    SetShown(newSkillText, isNew);
    if (isNew) SetText(newSkillText, "NEW SKILL");
    SetStarRowActive(!isNew);
    // A level 3 upgrade shows the stars at index 0, 1 and 2 and hides the rest.
    for (std::size_t i = 0; i < upgradeLevelStars.size(); ++i)
        if (platform::Image* star = upgradeLevelStars[i].get())
            star->gameObject()->SetActive(int(i) < ability->upgradeLevel);

    SetOnClick([this] {
        AbilityManager* manager = Manager();
        if (!manager) return;
        if (_isSelect) {
            // Passing nullptr spares no card, so this one is deselected too and its flag is
            // cleared. The cart then gets back the slot dragging that OnSelect took away.
            manager->DeselectAll(nullptr);
            if (CartController* cart = manager->GetCartController()) cart->AddDragsSlotControllers();
        } else {
            // This must come before OnSelect: it clears the manager's selection and hides the
            // cart's icons, which would undo what OnSelect sets up.
            manager->DeselectAll(this);
            OnSelect();
        }
    });
}

void AbilityItemController::SetData(const Hero& hero) {
    _currentAbility = nullptr;
    _currentHero = hero;
    SetText(nameAbility, DisplayHelpers::ToUpper(hero.displayName));
    SetText(descriptionAbility, hero.description);
    if (platform::Image* icon = iconAbility.get()) {
        icon->sprite = _currentHero->GetSpriteIcon(false);
        icon->transform().SetLocalEulerAngles({0, 0, 180});
    }
    for (const auto* image : {&containerImage, &iconContainerImage})
        if (platform::Image* i = image->get()) i->sprite = platform::Resources::LoadSprite("Images/Ability/Container/gray");
    SetShown(newSkillText, true);
    SetText(newSkillText, "ADD NEW HERO");
    SetStarRowActive(false);

    // The tap action keeps only the type and fetches the hero's data when tapped.
    const HeroType type = hero.heroType;
    SetOnClick([this, type] {
        AbilityManager* manager = Manager();
        if (!manager) return;
        // The hero is added before the panel closes, because HidePanel draws the next offers from
        // the heroes and empty slots then on the cart.
        if (CartController* cart = manager->GetCartController()) cart->AddHero(HeroHelpers::GetHeroData(type));
        manager->HidePanel();
    });
}

void AbilityItemController::OnSelect() {
    AbilityManager* manager = Manager();
    if (manager) manager->match->onOfferSelected.Invoke();
    if (_currentAbility)
        if (platform::Image* background = containerImage.get())
            background->sprite = _currentAbility->GetAbilityBackgroundIconSprite(true);
    CartController* cart = manager ? manager->GetCartController() : nullptr;
    if (cart) cart->RemoveDragsSlotControllers();
    // The manager passes this card's ability on to the match as the selected offer, so the card
    // must have been filled by then.
    if (manager) manager->SetSelectedAbilityItemController(this);
    if (cart && _currentAbility) {
        // If the cart has slots this ability can level up, only those are marked. Otherwise the
        // add icons show where it can be placed.
        const auto slots = cart->GetSlotsControllerToLevelUp(*_currentAbility);
        if (!slots.empty()) {
            for (SlotController* slot : slots) slot->ShowLevelUpIcon();
            cart->HideAddIcons();
        } else {
            cart->HideLevelUpIcon();
            cart->ShowAddIcons();
        }
    }
    _isSelect = true;
}

// Resets just the card's own look and flag. The manager's selection and the cart's icons are
// cleared by DeselectAll, which calls this.
void AbilityItemController::OnDeselect() {
    if (_currentAbility)
        if (platform::Image* background = containerImage.get())
            background->sprite = _currentAbility->GetAbilityBackgroundIconSprite(false);
    _isSelect = false;
}

void AbilityItemController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["selected"] = _isSelect;
    // Each SetData clears the other kind of record, so at most one of the two is set; a card with
    // neither reports a null offer.
    if (_currentAbility)
        out["offer"] = {{"type", _currentAbility->name}, {"level", _currentAbility->upgradeLevel}};
    else if (_currentHero)
        out["offer"] = {{"hero", _currentHero->GetHeroName()}};
    else
        out["offer"] = nullptr;
}
