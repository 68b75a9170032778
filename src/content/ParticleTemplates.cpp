// One-shot particle effects the battle makes from templates: "Prefabs/ParticleSystem/Hit" (a spray
// of sparks where a shot lands) and "Prefabs/ParticleSystem/KnockBack" (a puff of dust behind a
// monster thrown back). Both remove themselves when their last particle is gone.
#include "content/Content.h"

#include <memory>
#include <string>
#include <vector>

#include "content/SharedEffect.h"
#include "platform/assets/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

using platform::Color;
using platform::ParticleSystemDescription;

struct Prepared {
    std::vector<platform::ParticleSystem::SharedDescription> descriptions;
};

platform::GameObject* Effect(const char* name, platform::Transform* parent, const Prepared& p) {
    platform::GameObject* o = platform::CreateGameObject(name, parent);
    // Effects are authored in the battlefield plane: local +z of the cone points up, toward the camera.
    o->transform().SetLocalEulerAngles({-90, 0, 0});
    auto& ps = o->AddComponent<platform::ParticleSystem>(p.descriptions.front());
    ps.sortingOrder = 9000;
    return o;
}

// What both effects share: one burst, fading out, left where it was emitted, gone when done.
ParticleSystemDescription OneShot(float duration, int count, const char* sprite) {
    ParticleSystemDescription d;
    d.duration = duration;
    d.rateOverTime = 0;
    d.bursts = {{0.f, count}};
    d.colorOverLifetime.keys = {{0.f, Color::white()}, {1.f, Color(1, 1, 1, 0)}};
    d.simulationSpace = platform::ParticleSimulationSpace::World;
    d.sprite = platform::Resources::LoadSprite(sprite);
    d.stopAction = platform::ParticleStopAction::Destroy;
    return d;
}

ParticleSystemDescription Hit() {
    ParticleSystemDescription d = OneShot(0.3f, 14, "Images/Particles/spark");
    d.startLifetime = {0.25f, 0.45f};
    d.startSpeed = {10.f, 22.f};
    d.startSize = {1.2f, 2.2f};
    d.startColor = {Color::FromHex("#fff3b0"), Color::FromHex("#ffb347")};
    d.shape = platform::ParticleShape::Cone;
    d.angle = 70.f;
    d.radius = 0.5f;
    d.sizeOverLifetime.keys = {{0.f, 1.f}, {1.f, 0.2f}};
    return d;
}

ParticleSystemDescription KnockBack() {
    ParticleSystemDescription d = OneShot(0.4f, 10, "Images/Particles/dot");
    d.startLifetime = {0.4f, 0.7f};
    d.startSpeed = {4.f, 9.f};
    d.startSize = {2.5f, 4.5f};
    d.startColor = {Color::FromHex("#d9c7a3cc"), Color::FromHex("#a8936ecc")};
    d.shape = platform::ParticleShape::Circle;
    d.radius = 2.f;
    d.sizeOverLifetime.keys = {{0.f, 0.6f}, {1.f, 1.4f}};
    return d;
}

// Each template builds its description once; every instance shares it.
void Register(const char* name, ParticleSystemDescription (*describe)()) {
    platform::Resources::RegisterTemplate(
        std::string("Prefabs/ParticleSystem/") + name,
        [name, describe, shared = std::make_shared<SharedEffect<Prepared>>()](platform::Transform* parent) {
            return Effect(name, parent, shared->Get([&] {
                return Prepared{{std::make_shared<const ParticleSystemDescription>(describe())}};
            }));
        });
}

}  // namespace

void RegisterParticleTemplates() {
    Register("Hit", Hit);
    Register("KnockBack", KnockBack);
}

}  // namespace content
