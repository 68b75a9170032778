#include <array>
#include "heroes/AbilityManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "data/AbilityHelpers.h"
#include "heroes/AbilityItemController.h"
#include "data/HeroHelpers.h"
#include "heroes/RerollController.h"
#include "menus/InGameMenuController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHooks.h"

namespace {

bool HoldsType(const AbilityList& list, AbilityType type) {
    return std::any_of(list.begin(), list.end(), [type](const AbilityPtr& a) { return a && a->abilityType == type; });
}

}  // namespace

void AbilityManager::Awake() {
    for (auto* item : gameObject()->GetComponentsInChildren<AbilityItemController>(true))
        _abilityItemControllers.emplace_back(item);
    _cartController = gameObject()->scene().FindObjectOfType<CartController>(true);
    _chosenAbilities.clear();
}

void AbilityManager::Update() {
    if (platform::Input::GetKeyDown("space")) HidePanel();
    if (platform::Input::GetKeyDown("s")) ShowPanel(false);
}

// --- opening and closing ---------------------------------------------------------------------------

void AbilityManager::ShowPanel(bool isFirstTime) {
    if (TutorialController* tutorial = tutorial_hooks::FirstMatchAt({0, 3, 6})) tutorial_hooks::Advance(*tutorial);
    if (!isFirstTime) {
        if (auto* hud = gameObject()->scene().FindObjectOfType<InGameMenuController>(true)) hud->AddMoney(LEVEL_UP_MONEY);
        if (RerollController* reroll = rerollController.get()) reroll->RefreshButtonState();
    }
    if (auto* gm = gameObject()->scene().FindObjectOfType<GameManager>(true)) gm->PauseGame();
    if (platform::GameObject* c = content.get()) c->SetActive(true);
    DeselectAll(nullptr);
    // Nothing left to offer (every type on the cart at the top level): the choice closes by
    // itself, so the match never waits on an empty panel.
    if (!HasOffers()) HidePanel();
}

bool AbilityManager::HasOffers() const {
    return std::any_of(_abilityItemControllers.begin(), _abilityItemControllers.end(), [](const auto& handle) {
        AbilityItemController* card = handle.get();
        return card && card->gameObject()->activeSelf() && (card->GetCurrentAbility() || card->GetCurrentHero());
    });
}

void AbilityManager::HidePanel() {
    if (platform::GameObject* c = content.get()) c->SetActive(false);
    _selectedAbilityItemController = nullptr;
    if (CartController* cart = _cartController.get()) cart->HideAddIcons();
    if (auto* gm = gameObject()->scene().FindObjectOfType<GameManager>(true)) gm->ResumeGame();
    if (RerollController* reroll = rerollController.get()) reroll->Show();
    LoadAbilityItems();
}

bool AbilityManager::IsPanelShown() const {
    platform::GameObject* c = content.get();
    return c && c->activeSelf();
}

// --- the draw --------------------------------------------------------------------------------------

AbilityPtr AbilityManager::LoadAbility(const AbilityList& exceptAbilities) {
    CartController* cart = _cartController.get();
    AbilityList candidates;
    if (cart && !cart->HasEmptySlots()) {
        if (RerollController* reroll = rerollController.get()) reroll->Hide();
        for (const AbilityPtr& a : cart->GetAllAbilitiesSlots(*this))
            if (!HoldsType(exceptAbilities, a->abilityType)) candidates.push_back(a);
    } else {
        candidates = AbilityHelpers::GetAllAbilities(*this, exceptAbilities);
    }
    std::erase_if(candidates, [](const AbilityPtr& a) { return a->upgradeLevel > MAX_OFFERED_LEVEL; });
    if (candidates.empty()) return nullptr;
    return candidates[std::size_t(platform::Random::Range(0, int(candidates.size())))];
}

void AbilityManager::LoadAbilityItems() {
    CartController* cart = _cartController.get();
    if (cart) cart->AddDragsSlotControllers();

    AbilityList drawn;
    for (int i = 0; i < 3; ++i)
        if (AbilityPtr a = LoadAbility(drawn)) drawn.push_back(std::move(a));

    // A hero not yet on the cart, unlocked at the current level, while the cart has room.
    std::vector<Hero> riding;
    if (cart)
        for (const auto& h : cart->GetHeroControllers())
            if (h) riding.push_back(h->GetCurrentHero());
    std::vector<Hero> offered = HeroHelpers::GetAllHerosData(&riding);
    const int level = LevelDatabase::GetCurrentLevel();
    std::erase_if(offered, [level](const Hero& h) { return h.lockLevel > level; });
    _heroChosen.reset();
    if (!offered.empty() && riding.size() <= 2)
        _heroChosen = offered[std::size_t(platform::Random::Range(0, int(offered.size())))];

    const bool slotsFull = cart && !cart->HasEmptySlots();
    int heroCard = -1;
    if (slotsFull && _heroChosen && !drawn.empty()) heroCard = platform::Random::Range(0, int(drawn.size()));

    const bool tutorialMatch = ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_NEW;
    for (std::size_t p = 0; p < _abilityItemControllers.size(); ++p) {
        AbilityItemController* card = _abilityItemControllers[p].get();
        if (!card) continue;
        const bool hasOffer = p < drawn.size();
        if (tutorialMatch) {
            // The guided first match offers fixed cards at its three choices; otherwise the draw.
            if (const auto fixed = TutorialOffer(p))
                card->SetData(AbilityHelpers::GetAbilityData(*fixed, 1));
            else if (hasOffer)
                card->SetData(AbilityHelpers::GetAbilityData(drawn[p]->abilityType, drawn[p]->upgradeLevel));
            continue;
        }
        if (heroCard >= 0 && level == 3) {
            card->gameObject()->SetActive(p == 1);
            if (p == 1) card->SetData(*_heroChosen);
            continue;
        }
        // A draw may come up short (few types left below the top level): only the offers there are show.
        card->gameObject()->SetActive(hasOffer);
        if (!hasOffer) continue;
        if (int(p) == heroCard)
            card->SetData(*_heroChosen);
        else
            card->SetData(AbilityHelpers::GetAbilityData(drawn[p]->abilityType, drawn[p]->upgradeLevel));
    }
}

// --- selection and the chosen record ---------------------------------------------------------------

void AbilityManager::DeselectAll(const AbilityItemController* except) {
    for (const auto& handle : _abilityItemControllers)
        if (AbilityItemController* card = handle.get(); card && card != except) card->OnDeselect();
    _selectedAbilityItemController = nullptr;
    if (CartController* cart = _cartController.get()) {
        cart->HideLevelUpIcon();
        cart->HideAddIcons();
    }
}

void AbilityManager::SetSelectedAbilityItemController(AbilityItemController* item) {
    _selectedAbilityItemController = item;
}

void AbilityManager::SetChosenAbilty(const AbilityPtr& chosenAbility) {
    if (!chosenAbility) return;
    auto same = std::find_if(_chosenAbilities.begin(), _chosenAbilities.end(), [&](const AbilityPtr& a) {
        return a->abilityType == chosenAbility->abilityType;
    });
    if (same != _chosenAbilities.end()) _chosenAbilities.erase(same);
    _chosenAbilities.push_back(chosenAbility);
}

int AbilityManager::GetUpgradeLevelChosenAbility(AbilityType type) const {
    for (const AbilityPtr& a : _chosenAbilities)
        if (a->abilityType == type) return a->upgradeLevel + 1;
    return 1;
}

void AbilityManager::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["shown"] = IsPanelShown();
    nlohmann::json chosen = nlohmann::json::array();
    for (const AbilityPtr& a : _chosenAbilities) chosen.push_back({{"type", a->name}, {"level", a->upgradeLevel}});
    out["chosen"] = chosen;
    out["heroOffered"] = _heroChosen ? _heroChosen->GetHeroName() : "";
}

std::optional<AbilityType> AbilityManager::TutorialOffer(std::size_t position) {
    using A = AbilityType;
    TutorialController* tutorial = tutorial_hooks::Sequencer();
    if (!tutorial || position > 2) return std::nullopt;
    switch (tutorial->GetCurrentActionIndex()) {
        case 0: return std::array{A::FIRE, A::FROST, A::ELECTRIC}[position];
        case 2: return std::array{A::ELECTRIC, A::EXPLOSIVE, A::FROST}[position];
        case 5: return std::array{A::FIRE, A::KNOCKBACK, A::ELECTRIC}[position];
        default: return std::nullopt;
    }
}
