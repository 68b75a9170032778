#pragma once
// The player's side of the battlefield: the cart's picture, the point whose z marks its front
// (monsters stop a few units beyond it), and the one to three heroes riding it side by side. The
// cart sways gently, passes the battle's pause to every hero's sweep, decides which hero a monster
// strikes, and loses the match when its last hero is gone.
#include <string>
#include <vector>

#include "data/Ability.h"
#include "data/Hero.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class GameManager;
class HeroController;
class MonsterController;
class SlotController;
namespace platform {
class SpriteRenderer;
}

class CartController : public platform::Behaviour {
public:
    static constexpr int MAX_HEROES = 3;

    platform::Handle<platform::SpriteRenderer> model;
    platform::Handle<platform::Transform> heroTriggerPosition;
    float speed = 10.f;
    float swayAmount = 0.5f;  // degrees

    void Awake() override;
    void Update() override;

    // A new match: the deck's hero alone on the cart, its sweep paused.
    void OnStart();
    // Replaces the main hero by the deck's card (the archer if the stored card is unknown).
    void LoadMainHero();
    HeroController* AddHero(const Hero& hero);
    // The last hero's removal loses the match and leaves the picture as it was.
    void RemoveHero(HeroController* heroController);
    // Every hero off the cart without ending the match (a developer start replaces the roster).
    void ClearHeroes();
    const std::vector<platform::Handle<HeroController>>& GetHeroControllers() const { return _heroes; }
    // The active hero nearest to the monster in three dimensions; the earlier hero on a tie.
    HeroController* GetClosestHeroController(const MonsterController& monsterController) const;
    void RefreshCartModel();
    // Places and indicator widths for one to three heroes; any other count is left as it is.
    void RefreshHeroPositions();
    void PauseCooldown();
    void ResumeCooldown();

    // Slot operations over every hero, in roster order.
    bool HasEmptySlots() const;
    void ShowAddIcons();
    void HideAddIcons();
    void HideLevelUpIcon();
    std::vector<SlotController*> GetSlotsControllerToLevelUp(const Ability& ability) const;
    // Every ability type on the cart once (heroes in order, each row highest index first), at the
    // level it would have if chosen now.
    AbilityList GetAllAbilitiesSlots(const AbilityList& chosenAbilities) const;
    // Every rider's health bar takes on the stored health upgrades.
    void RefreshHeroesHealth();
    // Links and combo lists of every hero, rebuilt from the slots' abilities.
    void RefreshAllCombosAndLinks();
    void AddDragsSlotControllers();
    void RemoveDragsSlotControllers();

    void Describe(nlohmann::json& out) const override;

    static std::string CartSpritePath(int heroCount) { return "Images/Cart/cart-" + std::to_string(heroCount); }

private:
    HeroController* SpawnHero(const Hero& hero);

    platform::Handle<GameManager> _gameManager;
    std::vector<platform::Handle<HeroController>> _heroes;
    std::string _modelPath;
};
