#include "heroes/AbilityManager.h"

#include <algorithm>
#include <cassert>
#include <nlohmann/json.hpp>

#include "battle/CartController.h"
#include "battle/HeroController.h"
#include "data/AbilityHelpers.h"
#include "data/HeroHelpers.h"
#include "data/LevelDatabase.h"
#include "data/ProfileDatabase.h"
#include "heroes/AbilityItemController.h"
#include "heroes/RerollController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"

namespace {

// Null entries are skipped, so a list with gaps can be passed.
bool HoldsType(const AbilityList& list, AbilityType type) {
    return std::any_of(list.begin(), list.end(), [type](const AbilityPtr& a) { return a && a->abilityType == type; });
}

}  // namespace

void AbilityManager::Awake() {
    for (auto* item : gameObject()->GetComponentsInChildren<AbilityItemController>(true))
        _abilityItemControllers.emplace_back(item);
    assert(match && "the level scene hands its match to the choice and the experience bar");
    const platform::Handle<AbilityManager> self(this);
    // The first offers of the match, drawn even while the panel is hidden.
    match->onRosterReady.AddListener([self] {
        if (AbilityManager* m = self.get()) m->LoadAbilityItems();
    });
    // A choice left open by a death closes, and the battle resumes; so does a placed offer.
    match->onHeroLost.AddListener([self] {
        if (AbilityManager* m = self.get()) m->HidePanel();
    });
    match->onOfferChosen.AddListener([self](const AbilityPtr&) {
        if (AbilityManager* m = self.get()) m->HidePanel();
    });
    // The result screen comes up alone: an open choice goes, and nothing more is drawn or resumed.
    match->onResult.AddListener([self](const MatchResult&) {
        if (AbilityManager* m = self.get()) m->CloseForTheEnd();
    });
}

void AbilityManager::CloseForTheEnd() {
    if (platform::GameObject* c = content.get()) c->SetActive(false);
    DeselectAll(nullptr);
}

void AbilityManager::Update() {
    if (platform::Input::GetKeyDown("space")) HidePanel();
    // This goes through the level-up path, so it also adds LEVEL_UP_MONEY.
    if (platform::Input::GetKeyDown("s")) ShowPanel(false);
}

// --- opening and closing ---------------------------------------------------------------------------

void AbilityManager::ShowPanel(bool isFirstTime) {
    match->onChoiceOpened.Invoke();
    if (!isFirstTime) {
        match->AddMoney(LEVEL_UP_MONEY);
        if (RerollController* reroll = rerollController.get()) reroll->RefreshButtonState();
    }
    match->PauseGame();
    if (platform::GameObject* c = content.get()) c->SetActive(true);
    DeselectAll(nullptr);
    // Nothing left to offer (every type on the cart at the top level): the choice closes by
    // itself, so the match never waits on an empty panel.
    if (!HasOffers()) HidePanel();
}

// A card hidden by LoadAbilityItems may still hold the data of an earlier draw, so its own active
// flag is checked as well as its content.
bool AbilityManager::HasOffers() const {
    return std::any_of(_abilityItemControllers.begin(), _abilityItemControllers.end(), [](const auto& handle) {
        AbilityItemController* card = handle.get();
        return card && card->gameObject()->activeSelf() && (card->GetCurrentAbility() || card->GetCurrentHero());
    });
}

void AbilityManager::HidePanel() {
    if (platform::GameObject* c = content.get()) c->SetActive(false);
    SetSelectedAbilityItemController(nullptr);
    if (CartController* cart = cartController.get()) cart->HideAddIcons();
    match->ResumeGame();
    if (RerollController* reroll = rerollController.get()) reroll->Show();
    LoadAbilityItems();
}

bool AbilityManager::IsPanelShown() const {
    platform::GameObject* c = content.get();
    return c && c->activeSelf();
}

// --- the draw --------------------------------------------------------------------------------------

AbilityPtr AbilityManager::LoadAbility(const AbilityList& exceptAbilities) {
    CartController* cart = cartController.get();
    AbilityList candidates;
    if (cart && !cart->HasEmptySlots()) {
        if (RerollController* reroll = rerollController.get()) reroll->Hide();
        for (const AbilityPtr& a : cart->GetAllAbilitiesSlots(match->GetChosenAbilities()))
            if (!HoldsType(exceptAbilities, a->abilityType)) candidates.push_back(a);
    } else {
        candidates = AbilityHelpers::GetAllAbilities(match->GetChosenAbilities(), exceptAbilities);
    }
    std::erase_if(candidates, [](const AbilityPtr& a) { return a->upgradeLevel > MAX_OFFERED_LEVEL; });
    if (candidates.empty()) return nullptr;
    return candidates[std::size_t(platform::Random::Range(0, int(candidates.size())))];
}

void AbilityManager::LoadAbilityItems() {
    CartController* cart = cartController.get();
    if (cart) cart->AddDragsSlotControllers();

    AbilityList drawn;
    for (int i = 0; i < CARD_COUNT; ++i)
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

    // The hero card takes one of the three positions, an empty one as likely as a drawn offer's:
    // a short draw keeps its offers two times in three, and a cart with nothing left to upgrade
    // still sees the hero.
    const bool slotsFull = cart && !cart->HasEmptySlots();
    int heroCard = -1;
    if (slotsFull && _heroChosen) heroCard = platform::Random::Range(0, CARD_COUNT);

    const bool firstMatch = ProfileDatabase::GetOnboardingStep() == ProfileDatabase::ONBOARDING_STEP_NEW;
    for (std::size_t p = 0; p < _abilityItemControllers.size(); ++p) {
        AbilityItemController* card = _abilityItemControllers[p].get();
        if (!card) continue;
        const bool hasOffer = p < drawn.size();
        if (firstMatch) {
            // A new player's first match: its tour may fix the cards of a choice; the others show
            // the draw, and no hero is offered.
            if (const auto fixed = match->fixedOffer ? match->fixedOffer(p) : std::nullopt)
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
        const bool isHeroCard = int(p) == heroCard;
        card->gameObject()->SetActive(hasOffer || isHeroCard);
        if (isHeroCard)
            card->SetData(*_heroChosen);
        else if (hasOffer)
            card->SetData(AbilityHelpers::GetAbilityData(drawn[p]->abilityType, drawn[p]->upgradeLevel));
    }
}

// --- selection and the chosen record ---------------------------------------------------------------

void AbilityManager::DeselectAll(const AbilityItemController* except) {
    for (const auto& handle : _abilityItemControllers)
        if (AbilityItemController* card = handle.get(); card && card != except) card->OnDeselect();
    SetSelectedAbilityItemController(nullptr);
    if (CartController* cart = cartController.get()) {
        cart->HideLevelUpIcon();
        cart->HideAddIcons();
    }
}

void AbilityManager::SetSelectedAbilityItemController(AbilityItemController* item) {
    _selectedAbilityItemController = item;
    match->SelectOffer(item ? item->GetCurrentAbility() : nullptr);
}

void AbilityManager::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["shown"] = IsPanelShown();
    nlohmann::json chosen = nlohmann::json::array();
    for (const AbilityPtr& a : match->GetChosenAbilities()) chosen.push_back({{"type", a->name}, {"level", a->upgradeLevel}});
    out["chosen"] = chosen;
    out["heroOffered"] = _heroChosen ? _heroChosen->GetHeroName() : "";
}
