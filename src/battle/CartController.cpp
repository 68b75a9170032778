/*
 * Keeps the roster of heroes on the cart and derives the cart's picture and the riders' places
 * from its size. OnStart empties the roster, spawns the deck's hero and only then announces the
 * roster; SpawnHero and RemoveHero change it later and refresh the picture, except when the last
 * hero goes. The roster holds handles that can become empty when a hero is destroyed elsewhere, so
 * the loops test each one before use. The slot operations pass a call on to every rider or gather
 * the riders' answers, and the combo pass compares neighbouring slots within one hero's row.
 */
#include "battle/CartController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/LinkController.h"
#include "battle/MonsterController.h"
#include "battle/SlotController.h"
#include "data/AbilityHelpers.h"
#include "data/ArgumentError.h"
#include "data/HeroDatabase.h"
#include "data/HeroHelpers.h"
#include "platform/assets/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Local x of each rider, by roster position, and the indicator width they all share for one roster
// size.
struct Place {
    float x[CartController::MAX_HEROES];
    float indicatorWidth;
};
// Entry count - 1 serves a roster of that count: two heroes stand at x -5 and 5 with indicators
// 7.5 wide. Entries with fewer heroes leave their last x values at zero, which the layout loop
// does not reach.
constexpr Place kPlaces[CartController::MAX_HEROES] = {
    {{0.f}, 13.f},
    {{-5.f, 5.f}, 7.5f},
    {{-9.f, 0.f, 9.f}, 6.5f},
};

}  // namespace

void CartController::Awake() { _gameManager = gameObject()->scene().FindObjectOfType<GameManager>(true); }

void CartController::Update() {
    if (GameManager* gm = _gameManager.get(); gm && gm->GetMatch().IsPaused()) return;
    // With the default speed of 10 the sine runs on 5 times the clock, so the cart swings between
    // -0.5 and 0.5 degrees about every 1.26 seconds. During a pause the early return leaves it at
    // its last angle.
    const float angle = swayAmount * std::sin(platform::Time::time() * speed * 0.5f);
    transform().SetLocalEulerAngles({0.f, angle, 0.f});
}

// --- the roster ------------------------------------------------------------------------------------

void CartController::OnStart() {
    ClearHeroes();  // whoever rode before: the match begins with the deck hero alone
    LoadMainHero();
    // Fired last, so that listeners find the deck's hero already in the roster with its sweep
    // paused.
    if (GameManager* gm = _gameManager.get()) gm->GetMatch().onRosterReady.Invoke();
}

void CartController::LoadMainHero() {
    for (HeroController* hero : gameObject()->scene().FindObjectsOfType<HeroController>()) {
        // ClearHeroes may have just marked heroes for destruction, and the search can still return
        // them. Without this test such a hero would be taken for the one to replace, and the loop
        // would end there.
        if (hero->gameObject()->isDestroying()) continue;
        // Taken out directly and not through RemoveHero, which would lose the match when this is
        // the only rider.
        std::erase(_heroes, platform::Handle<HeroController>(hero));
        platform::Destroy(hero->gameObject());
        break;
    }
    HeroType deck = HeroType::ARCHER;
    try {
        deck = HeroDatabase::GetDeckCard();
    } catch (const ArgumentError&) {
        // A damaged save must not keep the player out of the game: ride with the archer. Said once
        // per load, on every load (every match and every process hears of it alike).
        platform::Debug::LogError("Stored deck hero is unknown; the archer rides instead");
    }
    SpawnHero(HeroHelpers::GetHeroData(deck));
    // The new hero's sweep must not run before the battle resumes it; the call reaches any other
    // riders too.
    PauseCooldown();
}

HeroController* CartController::AddHero(const Hero& hero) { return SpawnHero(hero); }

// Builds the hero from the prefab of its name, as a child of the cart. The hero receives its data
// before it joins the roster, and the picture and places are refreshed after, because both depend
// on the new count. If the prefab or its HeroController is lacking, the result is null and the
// roster is unchanged.
HeroController* CartController::SpawnHero(const Hero& hero) {
    platform::GameObject* object = platform::Resources::Instantiate("Prefabs/Hero/" + hero.GetHeroName(), &transform());
    HeroController* controller = object ? object->GetComponent<HeroController>() : nullptr;
    if (!controller) {
        if (object) platform::Destroy(object);
        return nullptr;
    }
    controller->SetData(hero);
    _heroes.emplace_back(controller);
    RefreshCartModel();
    return controller;
}

void CartController::RemoveHero(HeroController* heroController) {
    if (!heroController) return;
    std::erase(_heroes, platform::Handle<HeroController>(heroController));
    platform::Destroy(heroController->gameObject());
    // Handles emptied elsewhere go too; otherwise a hero already gone would count as a rider and
    // keep the match from being lost.
    std::erase_if(_heroes, [](const auto& h) { return !h; });
    // Returning here skips both the refresh, which has no place for zero heroes, and onHeroLost,
    // which therefore fires only while someone still rides.
    if (_heroes.empty()) {
        if (GameManager* gm = _gameManager.get()) gm->Lose();
        return;
    }
    RefreshCartModel();
    if (GameManager* gm = _gameManager.get()) gm->GetMatch().onHeroLost.Invoke();
}

// Empties the roster without Lose, onHeroLost or a new picture; the next spawn brings the picture
// up to date.
void CartController::ClearHeroes() {
    for (const auto& hero : _heroes)
        if (hero) platform::Destroy(hero->gameObject());
    _heroes.clear();
}

HeroController* CartController::GetClosestHeroController(const MonsterController& monsterController) const {
    HeroController* best = nullptr;
    float bestDistance = 0.f;
    const platform::Vector3 from = monsterController.transform().position();
    for (const auto& handle : _heroes) {
        HeroController* hero = handle.get();
        if (!hero || !hero->gameObject()->activeInHierarchy()) continue;
        const platform::Vector3 d = hero->transform().position() - from;
        // The squared distance orders the heroes just as the distance would, without a square
        // root.
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = hero;
            bestDistance = distance;
        }
    }
    return best;
}

void CartController::RefreshCartModel() {
    // The path is remembered even when there is no model to show it, since Describe reports it.
    // Two heroes give "Images/Cart/cart-2".
    _modelPath = CartSpritePath(int(_heroes.size()));
    if (model) model->sprite = platform::Resources::LoadSprite(_modelPath);
    RefreshHeroPositions();
}

void CartController::RefreshHeroPositions() {
    const int count = int(_heroes.size());
    // The table is indexed by count - 1, so any count outside 1 to 3 must stop here.
    if (count < 1 || count > MAX_HEROES) {
        platform::Debug::LogWarning("Nombre de héros non pris en charge");
        return;
    }
    const Place& place = kPlaces[count - 1];
    for (int i = 0; i < count; ++i) {
        HeroController* hero = _heroes[i].get();
        if (!hero) continue;
        // Only x comes from the table; the hero keeps its own local y and z.
        platform::Vector3 p = hero->transform().localPosition();
        p.x = place.x[i];
        hero->transform().SetLocalPosition(p);
        hero->SetFadeModelXScale(place.indicatorWidth);
    }
}

void CartController::PauseCooldown() {
    for (const auto& hero : _heroes)
        if (hero) hero->PauseCooldown();
}

void CartController::ResumeCooldown() {
    for (const auto& hero : _heroes)
        if (hero) hero->ResumeCooldown();
}

// --- slots over every hero -------------------------------------------------------------------------

bool CartController::HasEmptySlots() const {
    for (const auto& hero : _heroes)
        if (hero)
            for (const auto& slot : hero->GetSlotControllers())
                if (slot && !slot->GetCurrentAbility()) return true;
    return false;
}

void CartController::ShowAddIcons() {
    for (const auto& hero : _heroes)
        if (hero) hero->ShowAddIcons();
}

void CartController::HideAddIcons() {
    for (const auto& hero : _heroes)
        if (hero) hero->HideAddIcons();
}

void CartController::HideLevelUpIcon() {
    for (const auto& hero : _heroes)
        if (hero) hero->HideLevelUpIcon();
}

// At most one slot per hero, in roster order; a hero that offers none adds nothing, so the list
// can be empty.
std::vector<SlotController*> CartController::GetSlotsControllerToLevelUp(const Ability& ability) const {
    std::vector<SlotController*> slots;
    for (const auto& hero : _heroes)
        if (hero)
            if (SlotController* slot = hero->GetSlotControllerToLevelUp(ability)) slots.push_back(slot);
    return slots;
}

AbilityList CartController::GetAllAbilitiesSlots(const AbilityList& chosenAbilities) const {
    AbilityList abilities;
    // The insertion reports whether the type is new, so a type held by two heroes is listed once,
    // at its first place. It stands last in the condition because it reads the slot's ability,
    // which must be known to exist.
    std::set<AbilityType> met;
    for (const auto& hero : _heroes)
        if (hero)
            for (const auto& slot : hero->GetSlotControllers())
                if (slot && slot->GetCurrentAbility() && met.insert(slot->GetCurrentAbility()->abilityType).second) {
                    const AbilityType type = slot->GetCurrentAbility()->abilityType;
                    abilities.push_back(AbilityHelpers::GetAbilityData(type, AbilityHelpers::GetUpgradeLevelChosenAbility(chosenAbilities, type)));
                }
    return abilities;
}

void CartController::RefreshHeroesHealth() {
    // The roster is copied: refreshing a bar must not be disturbed by a roster change.
    const auto heroes = _heroes;
    for (const auto& hero : heroes)
        if (HeroController* h = hero.get()) h->RefreshHealth();
}

namespace {

// Pairs of neighbouring slots (front, rear) holding abilities of one colour, by sorted position:
// gaps in the index values do not break a pair.
void RefreshCombosAndLinks(HeroController& hero) {
    std::vector<SlotController*> slots;
    for (const auto& handle : hero.GetSlotControllers())
        if (handle) slots.push_back(handle.get());
    // A sorted copy, lowest index first, so the hero's own list keeps its order.
    std::stable_sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->index < b->index; });

    using Pair = std::pair<SlotController*, SlotController*>;
    std::vector<Pair> pairs;
    // Slots with indices 0, 2 and 3, all of one colour, give the pairs (2, 0) and (3, 2): a slot
    // can be the front of one pair and the rear of the next. The bound p + 1 also covers a row
    // with no slots, where size() - 1 would wrap round.
    for (std::size_t p = 0; p + 1 < slots.size(); ++p) {
        SlotController* rear = slots[p];
        SlotController* front = slots[p + 1];
        const AbilityPtr& a = front->GetCurrentAbility();
        const AbilityPtr& b = rear->GetCurrentAbility();
        if (a && b && a->abilityCategory == b->abilityCategory) pairs.emplace_back(front, rear);
    }
    auto linked = [&](const Pair& pair) { return std::find(pairs.begin(), pairs.end(), pair) != pairs.end(); };

    // Outdated links go before the current pairs are linked. A link is kept only if its two slots,
    // in the order front then rear, still form a pair; with the colours A, A, B from index 0 up, a
    // link between slots 2 and 1 is removed and one between 1 and 0 stays.
    for (SlotController* slot : slots) {
        LinkController* link = slot->linkController.get();
        if (link && link->IsPlaced() && !linked({link->GetCurrentSlotController(), link->GetPreviousSlotController()}))
            link->RemoveLink();
    }
    // The front slot's own LinkController carries the link, so each slot holds the link to the
    // neighbour behind it.
    for (const auto& [front, rear] : pairs)
        if (LinkController* link = front->linkController.get()) link->AddLink(front, rear);
    // An empty slot has no combo to build (and would say so): only the filled ones.
    for (SlotController* slot : slots)
        if (slot->GetCurrentAbility()) slot->RefreshComboAbilities();
}

}  // namespace

void CartController::RefreshAllCombosAndLinks() {
    for (const auto& hero : _heroes)
        if (hero) RefreshCombosAndLinks(*hero);
}

void CartController::AddDragsSlotControllers() {
    for (const auto& hero : _heroes)
        if (hero) hero->AddDragsSlotController();
}

void CartController::RemoveDragsSlotControllers() {
    for (const auto& hero : _heroes)
        if (hero) hero->RemoveDragsSlotController();
}

void CartController::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["heroes"] = int(_heroes.size());
    out["model"] = _modelPath;  // the picture last shown: a lost match keeps it
}
