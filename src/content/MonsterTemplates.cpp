// The monster templates "Prefabs/Monster/monster-1" .. "monster-9": the figure and its shadow
// lying on the battlefield, a trigger collider for shots, and a health bar above the head.
// Tuning per type: health and experience (the level table uses types 1 to 5).
#include "content/Content.h"

#include <string>

#include "battle/MonsterController.h"
#include "battle/PhysicsLayers.h"
#include "content/ContentKit.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace content {
namespace {

// Turns a row of numbers per monster type into a template that builds the whole object.
// Registration stores one builder for each type from 1 to 9, and the builder reads its row,
// creates the visuals and the physics parts under one root, then passes health, experience and
// renderers to the MonsterController. The size column drives the figure's scale, the shadow, the
// collider and the height of the health bar, so a monster is resized by that one number.
struct MonsterTuning {
    float health;
    float xpValue;
    float size;  // world units across the figure, as drawn
};

// Row 0 is type 1. The lookup uses type - 1 with no range check, so type must stay within 1 to 9.
constexpr MonsterTuning kTuning[9] = {
    {30, 10, 8},  {50, 15, 8},  {80, 22, 8},  {130, 32, 8},   {200, 45, 8},
    {260, 55, 8}, {330, 65, 10}, {420, 80, 11}, {520, 100, 12},
};

GameObject* Monster(int type, Transform* parent) {
    const MonsterTuning& t = kTuning[type - 1];
    const std::string name = "monster-" + std::to_string(type);
    GameObject* root = platform::CreateGameObject(name, parent);
    root->tag = "Monster";

    GameObject* shadow = FlatSpriteObject("Shadow", &root->transform(), "Images/Monster/shadow",
                                          {0, 0.2f, -t.size * 0.38f}, 0);
    // A size of 8 leaves the shadow art unscaled; type 9, with size 12, draws it at 1.5.
    shadow->transform().SetLocalScale({t.size / 8.f, t.size / 8.f, 1});
    GameObject* icon = FlatSpriteObject("Icon", &root->transform(), "Images/Monster/" + name, {0, 1, 0}, 1);
    // Fits the figure's width to the tuned size: art 16 units wide for a size of 10 is scaled by
    // 0.625, height included. A missing sprite or a zero width gives a scale of 1 and avoids the
    // division by zero.
    const float authored = icon->GetComponent<platform::SpriteRenderer>()->sprite
                               ? icon->GetComponent<platform::SpriteRenderer>()->sprite->worldSize().x
                               : t.size;
    const float k = authored > 0 ? t.size / authored : 1.f;
    icon->transform().SetLocalScale({k, k, 1});
    HealthBarObject(&root->transform(), {0, 2, t.size * 0.62f}, "Images/health-bar-fill-red", 0);

    auto& collider = root->AddComponent<platform::SphereCollider>();
    // A trigger reports overlaps without pushing anything, and the kinematic body is moved by
    // code, not by forces. The radius for size 8 is 3.2, so the hit circle covers 80 percent of
    // the drawn width.
    collider.isTrigger = true;
    collider.radius = t.size * 0.4f;
    collider.categoryBits = Layers::Monster;
    collider.maskBits = Layers::MonsterMask;
    root->AddComponent<platform::Rigidbody>().isKinematic = true;

    auto& monster = root->AddComponent<MonsterController>();
    monster.health = t.health;
    monster.xpValue = t.xpValue;
    monster.icon = icon->GetComponent<platform::SpriteRenderer>();
    monster.iconShadow = shadow->GetComponent<platform::SpriteRenderer>();
    return root;
}

}  // namespace

void RegisterMonsterTemplates() {
    // The lambda captures type by value because it runs after the loop variable is gone.
    for (int type = 1; type <= 9; ++type)
        platform::Resources::RegisterTemplate("Prefabs/Monster/monster-" + std::to_string(type),
                                              [type](Transform* parent) { return Monster(type, parent); });
}

}  // namespace content
