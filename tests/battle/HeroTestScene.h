#pragma once
// A small battle for the heroes' tests: the monster tests' battle (game manager, cart with its
// trigger point at z = 0, HUD, a spawner that releases nothing) with a picture on the cart, real
// hero and projectile templates (the cart starts empty), and real monsters
// ("Prefabs/Monster/monster-1") placed by hand.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "MonsterTestScene.h"
#include "battle/HeroController.h"
#include "battle/ProjectileController.h"
#include "battle/SlotController.h"
#include "data/AbilityHelpers.h"
#include "data/HeroHelpers.h"
#include "platform/assets/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace battle_testing {

class HeroBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        MakeBattle();
        spawner->enabled = false;
        spawner->canSpawn = true;  // slows and knockbacks act only once the spawner is released
        cart->model = &Make("Model", &cart->transform())->AddComponent<platform::SpriteRenderer>();
        Step();
        cart->ClearHeroes();  // the match's start put the deck hero on the cart; tests choose their own
        Step();
    }

    HeroController& AddHero(HeroType type) {
        HeroController* hero = cart->AddHero(HeroHelpers::GetHeroData(type));
        if (!hero) ADD_FAILURE() << "no hero template for " << HeroHelpers::GetHeroData(type).GetHeroName();
        return *hero;
    }

    // Health is the template's unless given (set before the monster's first frame).
    MonsterController& RealMonster(const platform::Vector3& position, float health = 0) {
        platform::GameObject* o =
            platform::Resources::Instantiate("Prefabs/Monster/monster-1", position, platform::Quaternion(1, 0, 0, 0));
        auto& monster = *o->GetComponent<MonsterController>();
        if (health > 0) monster.health = health;
        return monster;
    }

    static SlotController& Slot(const HeroController& hero, int index) {
        for (const auto& slot : hero.GetSlotControllers())
            if (slot && slot->index == index) return *slot.get();
        ADD_FAILURE() << "no slot " << index;
        return *hero.GetSlotControllers().front().get();
    }

    static AbilityPtr Ab(AbilityType type, int level = 1) { return AbilityHelpers::GetAbilityData(type, level); }
    static AbilityListPtr List(std::initializer_list<AbilityPtr> abilities) {
        return std::make_shared<AbilityList>(abilities);
    }

    // Shots still flying (not marked for destruction).
    std::vector<ProjectileController*> Shots() {
        std::vector<ProjectileController*> out;
        for (ProjectileController* p : scene().FindObjectsOfType<ProjectileController>())
            if (!p->gameObject()->isDestroying()) out.push_back(p);
        return out;
    }

    // A shot of the hero's own template at `from`, not thrown yet.
    ProjectileController& Spawn(HeroController* hero, const platform::Vector3& from = {0, 0, 0}) {
        const std::string name = hero ? hero->GetCurrentHero().GetHeroName() : std::string("archer");
        platform::GameObject* o = platform::Resources::Instantiate("Prefabs/Projectile/" + name + "-projectile", from,
                                                                   platform::Quaternion(1, 0, 0, 0));
        return *o->GetComponent<ProjectileController>();
    }
    // The same, thrown along `direction`.
    ProjectileController& Shoot(HeroController* hero, const AbilityListPtr& abilities, const platform::Vector3& from,
                                const platform::Vector3& direction) {
        ProjectileController& shot = Spawn(hero, from);
        shot.SetData(abilities, direction, hero);
        return shot;
    }

    static float Health(const MonsterController& m) { return Dump(m)["currentHealth"].get<float>(); }
};

}  // namespace battle_testing
