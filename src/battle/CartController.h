#pragma once
// The player's side of the battlefield: the cart's picture, the point whose z marks its front
// (monsters stop a few units beyond it), and the heroes riding it.
//
// Built so far: the trigger point, the picture and an empty roster; the heroes, the sway and the
// roster's rules come with the hero battle.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class HeroController;
class MonsterController;
namespace platform {
class SpriteRenderer;
}

class CartController : public platform::Behaviour {
public:
    platform::Handle<platform::SpriteRenderer> model;
    platform::Handle<platform::Transform> heroTriggerPosition;
    float speed = 10.f;
    float swayAmount = 0.5f;

    const std::vector<platform::Handle<HeroController>>& GetHeroControllers() const { return _heroes; }
    // The hero a monster strikes, or nullptr (no hero rides the cart yet).
    HeroController* GetClosestHeroController(MonsterController& monsterController);
    void PauseCooldown();
    void ResumeCooldown();

private:
    std::vector<platform::Handle<HeroController>> _heroes;
};
