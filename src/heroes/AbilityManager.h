#pragma once
// The ability choice of a match: a panel of three offer cards shown at the start of the match and
// at every match level, with the battle paused while it is open. A card offers a new ability, the
// next level of one already placed, or (once every slot is full) a new hero. The player selects
// an ability card, then taps a slot to place or upgrade it; a hero card adds the hero at once.
// The offers of the next choice are drawn as soon as the panel closes. The selected offer and the
// latest record chosen for each ability type are the match's; the manager listens to the match
// (the cart's roster ready or a hero lost, an offer placed by a slot) and tells it its moments.
#include <memory>
#include <vector>

#include "data/Ability.h"
#include "data/AbilityHelpers.h"
#include "data/Hero.h"
#include "match/Match.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}
class AbilityItemController;
class CartController;
class RerollController;

class AbilityManager : public platform::Behaviour {
public:
    static constexpr int MAX_OFFERED_LEVEL = 5;
    static constexpr int LEVEL_UP_MONEY = 5;
    static constexpr int CARD_COUNT = 3;

    platform::Handle<platform::GameObject> content;
    platform::Handle<RerollController> rerollController;
    platform::Handle<CartController> cartController;  // wired with the scene
    std::shared_ptr<Match> match;                     // wired with the scene

    void Awake() override;
    void Update() override;

    void ShowPanel(bool isFirstTime);
    void HidePanel();
    // The match has ended: the panel closes without resuming the battle or drawing again.
    void CloseForTheEnd();
    bool IsPanelShown() const;
    // Whether a shown card carries an offer (an ability or a hero).
    bool HasOffers() const;
    void LoadAbilityItems();
    // One random draw among the candidates, none of the types in exceptAbilities; null if none.
    AbilityPtr LoadAbility(const AbilityList& exceptAbilities);
    void DeselectAll(const AbilityItemController* exceptAbilityItemController);
    void SetChosenAbilty(const AbilityPtr& chosenAbility) { match->SetChosenAbility(chosenAbility); }
    const AbilityList& GetChosenAbilities() const { return match->GetChosenAbilities(); }
    // One above the level chosen for that type in this match, 1 if never chosen.
    int GetUpgradeLevelChosenAbility(AbilityType type) const {
        return AbilityHelpers::GetUpgradeLevelChosenAbility(match->GetChosenAbilities(), type);
    }

    AbilityItemController* GetSelectedAbilityItemController() const { return _selectedAbilityItemController.get(); }
    void SetSelectedAbilityItemController(AbilityItemController* item);
    const std::vector<platform::Handle<AbilityItemController>>& GetAbilityItemControllers() const {
        return _abilityItemControllers;
    }
    CartController* GetCartController() const { return cartController.get(); }

    void Describe(nlohmann::json& out) const override;

private:
    std::vector<platform::Handle<AbilityItemController>> _abilityItemControllers;
    platform::Handle<AbilityItemController> _selectedAbilityItemController;
    std::optional<Hero> _heroChosen;
};
