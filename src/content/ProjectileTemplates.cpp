// The projectile templates "Prefabs/Projectile/<hero>-projectile": the archer's arrow, the
// soldier's bullet, the mage's magic orb, the assassin's spinning shuriken and the viking's axe.
// Each is a moving trigger that meets monsters only, with a flat picture and a short trail.
#include "content/Content.h"

#include <string>

#include "battle/PhysicsLayers.h"
#include "battle/ProjectileController.h"
#include "battle/ShurikenController.h"
#include "content/ContentKit.h"
#include "platform/assets/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace content {
namespace {

// Sorting order of the projectile's picture. The trail takes one less, 6999, so the two never tie.
constexpr int kOrderProjectile = 7000;

struct Shot {
    const char* hero;
    const char* picture;
    float radius;  // the trigger's reach, in units
    const char* trailColor;
    float trailWidth;
};

// One row makes one template: hero forms the template path and the root's name, picture completes
// "Images/Projectile/". The hero text is also compared in Projectile, so renaming "assassin" here
// alone would drop its ShurikenController.
constexpr Shot kShots[] = {
    {"archer", "arrow", 1.0f, "#fff4d6", 0.8f},  {"soldier", "bullet", 0.8f, "#ffe08a", 0.6f},
    {"mage", "orb", 1.4f, "#c9a6ff", 1.6f},      {"assassin", "shuriken", 1.6f, "#d0d6e8", 1.0f},
    {"viking", "axe", 1.6f, "#ffd0a0", 1.0f},
};

// What a shot's build names, made once per kind of shot: a hero throws several a second.
struct ShotNames {
    std::string object, picture;
    explicit ShotNames(const Shot& shot)
        : object(std::string(shot.hero) + "-projectile"), picture(std::string("Images/Projectile/") + shot.picture) {}
};

GameObject* Projectile(const Shot& shot, const ShotNames& names, Transform* parent) {
    GameObject* root = platform::CreateGameObject(names.object, parent);
    auto& collider = root->AddComponent<platform::SphereCollider>();
    collider.isTrigger = true;
    collider.radius = shot.radius;
    collider.categoryBits = Layers::Projectile;
    collider.maskBits = Layers::Monster;
    root->AddComponent<platform::Rigidbody>();

    GameObject* picture = FlatSpriteObject("Picture", &root->transform(), names.picture, {0, 0.5f, 0}, kOrderProjectile);
    if (std::string(shot.hero) == "assassin") picture->AddComponent<ShurikenController>();

    GameObject* trailObject = platform::CreateGameObject("Trail", &root->transform());
    auto& trail = trailObject->AddComponent<platform::TrailRenderer>();
    trail.time = 0.12f;
    trail.startWidth = shot.trailWidth;
    trail.endWidth = 0.f;
    trail.startColor = Color::FromHex(shot.trailColor);
    trail.endColor = Color(trail.startColor.r, trail.startColor.g, trail.startColor.b, 0.f);
    trail.sortingOrder = kOrderProjectile - 1;

    root->AddComponent<ProjectileController>();
    return root;
}

}  // namespace

void RegisterProjectileTemplates() {
    for (const Shot& shot : kShots)
        platform::Resources::RegisterTemplate(std::string("Prefabs/Projectile/") + shot.hero + "-projectile",
                                              [&shot, names = ShotNames(shot)](Transform* parent) {
                                                  return Projectile(shot, names, parent);
                                              });
}

}  // namespace content
