// The particle effects of the heroes' battle, as "Prefabs/ParticleSystem/<name>" templates:
//   on heroes     HitHero, HeroDieParticle, LifeSteal
//   on monsters   HitBounce, DoubleDamage, FrostEffect, LifeSteal2, ExplosiveEffect, ZapImpact,
//                 PoisonEffect; and, looping until the game removes them, BurnEffect and
//                 PoisonEffectStatic
//   on shots      RedTrailParticle, BlueTrailParticle, GreenTrailParticle (looping, left behind
//                 in the world)
//   on link icons LinkParticle
//
// How an effect is put together: a few layers (a ParticleSystem each), listed bottom to top and
// drawn in that order above the monsters. One layer sits on the root, the others on children at
// the root's origin. A one-shot's root holds the layer that lasts longest, with stop action
// Destroy, so the effect removes itself, children and all, once everything has faded (asserted
// when an effect is built); a looping effect removes nothing.
//
// Rotation and scale: the game turns some of these effects as it makes them, each its own way
// (and a ricochet by any angle about z). Every layer therefore emits from a point or a sphere,
// particles are quads facing the camera, and any drift (rising flames, hearts, bubbles) is a
// world acceleration: an effect looks the same however its root is turned. The root's scale
// scales the whole effect (the ParticleSystem reads the object's world scale), which is how the
// game sizes an explosion to its reach.
#include <algorithm>
#include <cassert>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "content/SharedEffect.h"
#include "platform/assets/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

using platform::BlendMode;
using platform::Color;
using platform::ParticleShape;
using platform::ParticleSimulationSpace;
using platform::ParticleSystemDescription;

constexpr int kEffectSortingOrder = 9000;  // above the monsters and their bars, like the hits

struct Layer {
    const char* name;
    ParticleSystemDescription d;
};

// The latest moment a particle may be emitted, from the start of the effect.
float LastEmission(const ParticleSystemDescription& d) {
    float last = d.rateOverTime > 0.f ? d.duration : 0.f;
    for (const platform::ParticleBurst& b : d.bursts) last = std::max(last, b.time);
    return d.startDelay + last;
}
float EarliestEnd(const ParticleSystemDescription& d) { return LastEmission(d) + d.startLifetime.min; }
[[maybe_unused]] float LatestEnd(const ParticleSystemDescription& d) { return LastEmission(d) + d.startLifetime.max; }

// A template's layers made ready to share: asserted, with looping and stop actions set.
struct Prepared {
    std::vector<const char*> names;
    std::vector<platform::ParticleSystem::SharedDescription> descriptions;
    std::size_t rootLayer = 0;
};

Prepared Prepare(std::vector<Layer> layers, bool loops) {
    assert(!layers.empty());
    Prepared p;
    // A one-shot's root holds the layer that ends last, whatever its place in the drawing order.
    if (!loops)
        for (std::size_t i = 1; i < layers.size(); ++i)
            if (EarliestEnd(layers[i].d) > EarliestEnd(layers[p.rootLayer].d)) p.rootLayer = i;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ParticleSystemDescription& d = layers[i].d;
        assert((d.shape == ParticleShape::Point || d.shape == ParticleShape::Sphere) &&
               "battle effects emit from points or spheres so that the game's rotation of them does not show");
        assert((loops || i == p.rootLayer || LatestEnd(d) <= EarliestEnd(layers[p.rootLayer].d)) &&
               "a one-shot's root layer must outlast its other layers, or their last particles are cut");
        d.looping = loops;
        d.stopAction = !loops && i == p.rootLayer ? platform::ParticleStopAction::Destroy
                                                  : platform::ParticleStopAction::None;
        p.names.push_back(layers[i].name);
        p.descriptions.push_back(std::make_shared<const ParticleSystemDescription>(std::move(d)));
    }
    return p;
}

platform::GameObject* Build(const char* name, platform::Transform* parent, const Prepared& p) {
    platform::GameObject* root = platform::CreateGameObject(name, parent);
    for (std::size_t i = 0; i < p.descriptions.size(); ++i) {
        platform::GameObject* holder =
            i == p.rootLayer ? root : platform::CreateGameObject(p.names[i], &root->transform());
        auto& ps = holder->AddComponent<platform::ParticleSystem>(p.descriptions[i]);
        ps.sortingOrder = kEffectSortingOrder + static_cast<int>(i);
    }
    return root;
}

void Register(const char* name, std::vector<Layer> (*layers)(), bool loops) {
    platform::Resources::RegisterTemplate(
        std::string("Prefabs/ParticleSystem/") + name,
        [name, layers, loops, shared = std::make_shared<SharedEffect<Prepared>>()](platform::Transform* parent) {
            return Build(name, parent, shared->Get([&] { return Prepare(layers(), loops); }));
        });
}

Color Hex(const char* hex) { return Color::FromHex(hex); }

// What every layer shares: no emission of its own yet, left where it was emitted, fading out
// over the last part of its life.
ParticleSystemDescription Base(const char* sprite) {
    ParticleSystemDescription d;
    d.duration = 0.1f;
    d.rateOverTime = 0.f;
    d.shape = ParticleShape::Point;
    d.radius = 0.f;
    d.simulationSpace = ParticleSimulationSpace::World;
    if (sprite) d.sprite = platform::Resources::LoadSprite(std::string("Images/Particles/") + sprite);
    d.colorOverLifetime.keys = {{0.f, Color::white()}, {0.6f, Color::white()}, {1.f, Color(1, 1, 1, 0)}};
    d.maxParticles = 64;
    return d;
}

// A single particle that swells in place and fades: a flash, a ring, a big star.
ParticleSystemDescription Swell(const char* sprite, float size, float lifetime, float from, float to, Color color) {
    ParticleSystemDescription d = Base(sprite);
    d.bursts = {{0.f, 1}};
    d.startSpeed = 0.f;
    d.startLifetime = lifetime;
    d.startSize = size;
    d.startColor = color;
    d.sizeOverLifetime.keys = {{0.f, from}, {1.f, to}};
    d.colorOverLifetime.keys = {{0.f, Color::white()}, {0.35f, Color::white()}, {1.f, Color(1, 1, 1, 0)}};
    d.maxParticles = 1;
    return d;
}

// Quick flecks thrown out from the centre, shrinking as they go.
ParticleSystemDescription Flecks(const char* sprite, int count, platform::MinMax speed, platform::MinMax lifetime,
                                 platform::MinMax size, Color a, Color b) {
    ParticleSystemDescription d = Base(sprite);
    d.bursts = {{0.f, count}};
    d.startSpeed = speed;
    d.startLifetime = lifetime;
    d.startSize = size;
    d.startColor = {a, b};
    d.startRotation = {0.f, 360.f};
    d.sizeOverLifetime.keys = {{0.f, 1.f}, {1.f, 0.3f}};
    return d;
}

// A soft glow behind an effect. Glows add light; everything else is drawn with plain alpha,
// since added light all but vanishes on the pale path and grass.
ParticleSystemDescription Glow(float size, float lifetime, Color color) {
    ParticleSystemDescription d = Swell(nullptr, size, lifetime, 0.6f, 1.2f, color);
    d.blend = BlendMode::Additive;
    return d;
}

// --- on heroes ---------------------------------------------------------------------------------

std::vector<Layer> HitHero() {
    ParticleSystemDescription flash = Swell(nullptr, 8.f, 0.22f, 0.5f, 1.1f, Hex("#ff3030d0"));
    ParticleSystemDescription sparks = Flecks("spark", 12, {10.f, 20.f}, {0.4f, 0.4f}, {2.f, 3.2f}, Hex("#ffffff"),
                                              Hex("#ff4040"));
    ParticleSystemDescription chips = Flecks("dot", 8, {5.f, 11.f}, {0.25f, 0.35f}, {1.f, 1.6f}, Hex("#ff2a2a"),
                                             Hex("#ff9090"));
    return {{"Flash", flash}, {"Sparks", sparks}, {"Chips", chips}};
}

std::vector<Layer> HeroDieParticle() {
    ParticleSystemDescription smoke = Base("smoke");
    smoke.bursts = {{0.f, 12}, {0.08f, 6}};
    smoke.shape = ParticleShape::Sphere;
    smoke.radius = 1.5f;
    smoke.startSpeed = {3.f, 7.f};
    smoke.startLifetime = {0.9f, 1.05f};
    smoke.startSize = {3.5f, 5.f};
    smoke.startRotation = {0.f, 360.f};
    smoke.startColor = {Hex("#5e4e62"), Hex("#8a7a86")};
    smoke.gravity = {0.f, 0.f, 4.f};
    smoke.sizeOverLifetime.keys = {{0.f, 0.6f}, {1.f, 1.5f}};
    smoke.colorOverLifetime.keys = {{0.f, Color::white()}, {0.5f, Color(1, 1, 1, 0.8f)}, {1.f, Color(1, 1, 1, 0)}};
    ParticleSystemDescription flash = Glow(12.f, 0.25f, Hex("#fff2c0"));
    ParticleSystemDescription sparks = Flecks("spark", 24, {14.f, 28.f}, {0.35f, 0.6f}, {2.f, 3.4f}, Hex("#fff3b0"),
                                              Hex("#ff7a30"));
    return {{"Smoke", smoke}, {"Flash", flash}, {"Sparks", sparks}};
}

// A green plus and sparkles rising off the healed hero, a pink heart or two among them.
std::vector<Layer> LifeSteal() {
    ParticleSystemDescription glow = Glow(9.f, 0.45f, Hex("#6cff8a90"));
    ParticleSystemDescription sparkles = Base("spark");
    sparkles.duration = 0.4f;
    sparkles.rateOverTime = 25.f;
    sparkles.bursts = {{0.f, 5}};
    sparkles.shape = ParticleShape::Sphere;
    sparkles.radius = 3.f;
    sparkles.startSpeed = {0.3f, 1.f};
    sparkles.startLifetime = {0.6f, 0.8f};
    sparkles.startSize = {1.8f, 2.8f};
    sparkles.startColor = {Hex("#e8ffe0"), Hex("#9dffb0")};
    sparkles.gravity = {0.f, 0.f, 9.f};
    sparkles.sizeOverLifetime.keys = {{0.f, 0.3f}, {0.2f, 1.f}, {1.f, 0.4f}};
    ParticleSystemDescription pluses = Base("plus");
    pluses.bursts = {{0.f, 2}, {0.15f, 2}};
    pluses.shape = ParticleShape::Sphere;
    pluses.radius = 2.5f;
    pluses.startSpeed = {0.2f, 0.8f};
    pluses.startLifetime = {0.6f, 0.75f};
    pluses.startSize = {1.8f, 2.4f};
    pluses.startColor = {Hex("#5fe37a"), Hex("#8cf29a")};
    pluses.gravity = {0.f, 0.f, 8.f};
    pluses.sizeOverLifetime.keys = {{0.f, 0.3f}, {0.2f, 1.f}, {1.f, 0.8f}};
    ParticleSystemDescription hearts = pluses;
    hearts.sprite = platform::Resources::LoadSprite("Images/Particles/heart");
    hearts.bursts = {{0.08f, 2}};
    hearts.startSize = {1.5f, 2.f};
    hearts.startColor = {Hex("#ff8fc8"), Hex("#ffb0d8")};
    return {{"Glow", glow}, {"Sparkles", sparkles}, {"Pluses", pluses}, {"Hearts", hearts}};
}

// --- on monsters -------------------------------------------------------------------------------

std::vector<Layer> HitBounce() {
    ParticleSystemDescription ring = Swell("ring", 10.f, 0.3f, 0.3f, 1.f, Hex("#ffe24a"));
    ring.sizeOverLifetime.keys = {{0.f, 0.3f}, {0.5f, 0.9f}, {1.f, 1.f}};
    ParticleSystemDescription flecks = Flecks("spark", 6, {12.f, 20.f}, {0.15f, 0.25f}, {1.8f, 2.6f}, Hex("#ffffff"),
                                              Hex("#ffd040"));
    return {{"Ring", ring}, {"Flecks", flecks}};
}

std::vector<Layer> DoubleDamage() {
    ParticleSystemDescription glow = Glow(11.f, 0.3f, Hex("#ffc83c"));
    ParticleSystemDescription stars = Flecks("star", 8, {10.f, 17.f}, {0.4f, 0.55f}, {2.2f, 3.f}, Hex("#ffe27a"),
                                             Hex("#ffb52e"));
    ParticleSystemDescription star = Swell("star", 6.5f, 0.6f, 0.4f, 0.9f, Hex("#ffd84a"));
    star.sizeOverLifetime.keys = {{0.f, 0.4f}, {0.15f, 1.15f}, {0.3f, 1.f}, {1.f, 0.9f}};
    star.colorOverLifetime.keys = {{0.f, Color::white()}, {0.7f, Color::white()}, {1.f, Color(1, 1, 1, 0)}};
    star.startRotation = {-15.f, 15.f};
    return {{"Glow", glow}, {"Stars", stars}, {"Star", star}};
}

std::vector<Layer> FrostEffect() {
    ParticleSystemDescription mist = Base("smoke");
    mist.bursts = {{0.f, 6}};
    mist.shape = ParticleShape::Sphere;
    mist.radius = 1.5f;
    mist.startSpeed = {1.5f, 3.f};
    mist.startLifetime = {0.5f, 0.7f};
    mist.startSize = {4.f, 6.f};
    mist.startRotation = {0.f, 360.f};
    mist.startColor = {Hex("#dff4ffb0"), Hex("#a8dcffb0")};
    mist.sizeOverLifetime.keys = {{0.f, 0.6f}, {1.f, 1.3f}};
    mist.colorOverLifetime.keys = {{0.f, Color::white()}, {1.f, Color(1, 1, 1, 0)}};
    ParticleSystemDescription flakes = Base("snowflake");
    flakes.bursts = {{0.f, 10}};
    flakes.shape = ParticleShape::Sphere;
    flakes.radius = 1.f;
    flakes.startSpeed = {4.f, 8.f};
    flakes.startLifetime = {0.75f, 0.9f};
    flakes.startSize = {2.2f, 3.2f};
    flakes.startRotation = {0.f, 360.f};
    flakes.startColor = {Hex("#9fdcff"), Hex("#e6f7ff")};
    flakes.sizeOverLifetime.keys = {{0.f, 0.6f}, {0.15f, 1.f}, {1.f, 0.6f}};
    return {{"Mist", mist}, {"Flakes", flakes}};
}

// Drops and hearts rising up off the monster, as its life is drawn away.
std::vector<Layer> LifeSteal2() {
    ParticleSystemDescription drops = Base("drop");
    drops.bursts = {{0.f, 5}};
    drops.shape = ParticleShape::Sphere;
    drops.radius = 1.2f;
    drops.startSpeed = {1.f, 2.f};
    drops.startLifetime = {0.4f, 0.6f};
    drops.startSize = {1.3f, 1.8f};
    drops.startColor = {Hex("#e0203c"), Hex("#ff5a6e")};
    drops.gravity = {0.f, 0.f, 18.f};
    ParticleSystemDescription hearts = Base("heart");
    hearts.duration = 0.25f;
    hearts.bursts = {{0.f, 4}, {0.1f, 3}, {0.2f, 3}};
    hearts.shape = ParticleShape::Sphere;
    hearts.radius = 1.8f;
    hearts.startSpeed = {0.5f, 1.5f};
    hearts.startLifetime = {0.7f, 0.9f};
    hearts.startSize = {1.8f, 2.6f};
    hearts.startColor = {Hex("#ff4d6d"), Hex("#ff8fb1")};
    hearts.gravity = {0.f, 0.f, 14.f};
    hearts.sizeOverLifetime.keys = {{0.f, 0.3f}, {0.15f, 1.f}, {1.f, 0.7f}};
    return {{"Drops", drops}, {"Hearts", hearts}};
}

// Authored for a reach of about 2.4 units: the game scales it by 5 and more, to the explosion's
// radius (12 units at scale 5). The ring marks the reach: its band (0.72 to 0.9 of the
// sprite's half-width) ends at 2.4.
std::vector<Layer> ExplosiveEffect() {
    ParticleSystemDescription smoke = Base("smoke");
    smoke.bursts = {{0.05f, 6}};  // explosions come many at once in a chained crowd: few, large pieces
    smoke.shape = ParticleShape::Sphere;
    smoke.radius = 0.9f;
    smoke.startSpeed = {0.8f, 1.8f};
    smoke.startLifetime = {0.85f, 1.05f};
    smoke.startSize = {1.4f, 2.1f};
    smoke.startRotation = {0.f, 360.f};
    smoke.startColor = {Hex("#4a3b48"), Hex("#6e5c66")};
    smoke.sizeOverLifetime.keys = {{0.f, 0.7f}, {1.f, 1.4f}};
    smoke.colorOverLifetime.keys = {
        {0.f, Color(1, 1, 1, 0.9f)}, {0.5f, Color(1, 1, 1, 0.7f)}, {1.f, Color(1, 1, 1, 0)}};
    ParticleSystemDescription fire = Base("smoke");
    fire.bursts = {{0.f, 12}};
    fire.shape = ParticleShape::Sphere;
    fire.radius = 0.6f;
    fire.startSpeed = {3.f, 5.5f};
    fire.startLifetime = {0.3f, 0.5f};
    fire.startSize = {1.3f, 1.9f};
    fire.startRotation = {0.f, 360.f};
    fire.sizeOverLifetime.keys = {{0.f, 0.7f}, {1.f, 1.3f}};
    fire.colorOverLifetime.keys = {{0.f, Hex("#fff6c0")}, {0.3f, Hex("#ffb030")}, {0.7f, Hex("#e04818cc")},
                                   {1.f, Hex("#7a1c1000")}};
    ParticleSystemDescription ring = Swell("ring", 5.4f, 0.35f, 0.2f, 1.f, Hex("#ffcf6a"));
    ring.sizeOverLifetime.keys = {{0.f, 0.2f}, {0.5f, 0.92f}, {1.f, 1.f}};
    ParticleSystemDescription core = Glow(3.f, 0.15f, Hex("#fff8d8"));
    ParticleSystemDescription embers = Flecks("spark", 8, {4.f, 7.f}, {0.25f, 0.4f}, {0.4f, 0.6f}, Hex("#fff0a0"),
                                              Hex("#ff8030"));
    return {{"Smoke", smoke}, {"Fire", fire}, {"Ring", ring}, {"Core", core}, {"Embers", embers}};
}

std::vector<Layer> ZapImpact() {
    ParticleSystemDescription flash = Swell("ring", 7.f, 0.15f, 0.4f, 1.f, Hex("#6fc4ff"));
    ParticleSystemDescription bolts = Flecks("bolt", 4, {8.f, 14.f}, {0.2f, 0.2f}, {2.6f, 3.6f}, Hex("#8fd0ff"),
                                             Hex("#ffffff"));
    bolts.sizeOverLifetime.keys = {{0.f, 1.f}, {1.f, 0.6f}};
    ParticleSystemDescription sparks = Flecks("spark", 5, {12.f, 22.f}, {0.1f, 0.18f}, {1.4f, 2.f}, Hex("#ffffff"),
                                              Hex("#5fb8ff"));
    return {{"Flash", flash}, {"Bolts", bolts}, {"Sparks", sparks}};
}

std::vector<Layer> PoisonEffect() {
    ParticleSystemDescription puff = Base("smoke");
    puff.bursts = {{0.f, 7}};
    puff.shape = ParticleShape::Sphere;
    puff.radius = 1.2f;
    puff.startSpeed = {1.5f, 3.5f};
    puff.startLifetime = {0.5f, 0.6f};
    puff.startSize = {2.5f, 3.5f};
    puff.startRotation = {0.f, 360.f};
    puff.startColor = {Hex("#5aa82ee0"), Hex("#86c93ae0")};
    puff.gravity = {0.f, 0.f, 2.f};
    puff.sizeOverLifetime.keys = {{0.f, 0.6f}, {1.f, 1.3f}};
    puff.colorOverLifetime.keys = {{0.f, Color::white()}, {1.f, Color(1, 1, 1, 0)}};
    ParticleSystemDescription bubbles = Base("bubble");
    bubbles.bursts = {{0.f, 5}};
    bubbles.shape = ParticleShape::Sphere;
    bubbles.radius = 1.5f;
    bubbles.startSpeed = {2.f, 4.f};
    bubbles.startLifetime = {0.3f, 0.45f};
    bubbles.startSize = {1.3f, 1.9f};
    bubbles.startColor = {Hex("#c8f58a"), Hex("#8fdc5a")};
    return {{"Puff", puff}, {"Bubbles", bubbles}};
}

// --- looping -----------------------------------------------------------------------------------

// Flames rising up the screen over a disc about 6 units across, kept on the burning monster.
std::vector<Layer> BurnEffect() {
    ParticleSystemDescription flames = Base("flame");
    flames.duration = 1.f;
    flames.rateOverTime = 11.f;  // a crowd may burn at once: few, large flames
    flames.bursts = {{0.f, 3}};  // a monster catches fire at once
    flames.shape = ParticleShape::Sphere;
    flames.radius = 2.4f;
    flames.startSpeed = {0.2f, 0.8f};
    flames.startLifetime = {0.45f, 0.7f};
    flames.startSize = {2.2f, 3.4f};
    flames.gravity = {0.f, 0.f, 10.f};
    flames.simulationSpace = ParticleSimulationSpace::Local;
    flames.sizeOverLifetime.keys = {{0.f, 0.5f}, {0.2f, 1.f}, {1.f, 0.3f}};
    flames.colorOverLifetime.keys = {{0.f, Hex("#fff0a0")}, {0.4f, Hex("#ffa030ee")}, {1.f, Hex("#d8301000")}};
    ParticleSystemDescription embers = Base("spark");
    embers.duration = 1.f;
    embers.rateOverTime = 4.f;
    embers.shape = ParticleShape::Sphere;
    embers.radius = 2.f;
    embers.startSpeed = {1.f, 3.f};
    embers.startLifetime = {0.5f, 0.8f};
    embers.startSize = {0.7f, 1.1f};
    embers.startColor = {Hex("#ffe070"), Hex("#ff6020")};
    embers.gravity = {0.f, 0.f, 12.f};
    embers.simulationSpace = ParticleSimulationSpace::Local;
    return {{"Flames", flames}, {"Embers", embers}};
}

std::vector<Layer> PoisonEffectStatic() {
    ParticleSystemDescription bubbles = Base("bubble");
    bubbles.duration = 1.f;
    bubbles.rateOverTime = 3.f;
    bubbles.bursts = {{0.f, 2}};  // a poisoned monster shows its bubbles at once
    bubbles.shape = ParticleShape::Sphere;
    bubbles.radius = 2.5f;
    bubbles.startSpeed = {0.1f, 0.4f};
    bubbles.startLifetime = {1.2f, 1.8f};
    bubbles.startSize = {1.4f, 2.2f};
    bubbles.startColor = {Hex("#b4f07a"), Hex("#7fd650")};
    bubbles.gravity = {0.f, 0.f, 2.5f};
    bubbles.simulationSpace = ParticleSimulationSpace::Local;
    bubbles.sizeOverLifetime.keys = {{0.f, 0.2f}, {0.15f, 1.f}, {0.85f, 1.f}, {1.f, 1.3f}};
    bubbles.colorOverLifetime.keys = {{0.f, Color(1, 1, 1, 0)}, {0.1f, Color::white()}, {0.85f, Color::white()},
                                      {1.f, Color(1, 1, 1, 0)}};
    return {{"Bubbles", bubbles}};
}

// A shot's trail: small pieces dropped where the shot was, each gone within about 0.25 s. The
// three differ in shape as well as colour (embers, drops, leaves).
ParticleSystemDescription Trail(const char* sprite, float rate, platform::MinMax size, Color a, Color b) {
    ParticleSystemDescription d = Base(sprite);
    d.duration = 1.f;
    d.rateOverTime = rate;
    d.shape = ParticleShape::Sphere;
    d.radius = 0.3f;
    d.startSpeed = {0.5f, 1.5f};
    d.startLifetime = {0.2f, 0.3f};
    d.startSize = size;
    d.startColor = {a, b};
    // Born small, so the newest pieces do not hide the shot they leave.
    d.sizeOverLifetime.keys = {{0.f, 0.4f}, {0.2f, 1.f}, {1.f, 0.2f}};
    return d;
}

std::vector<Layer> RedTrailParticle() {
    ParticleSystemDescription embers = Trail("flame", 45.f, {1.2f, 1.8f}, Color::white(), Color::white());
    embers.colorOverLifetime.keys = {{0.f, Hex("#fff0a0")}, {0.4f, Hex("#ff5030")}, {1.f, Hex("#c0201000")}};
    return {{"Embers", embers}};
}

std::vector<Layer> BlueTrailParticle() {
    return {{"Drops", Trail("drop", 40.f, {1.f, 1.5f}, Hex("#6fc8ff"), Hex("#bfe8ff"))}};
}

std::vector<Layer> GreenTrailParticle() {
    ParticleSystemDescription leaves = Trail("leaf", 35.f, {1.1f, 1.6f}, Hex("#7ed957"), Hex("#4caf50"));
    leaves.startRotation = {0.f, 360.f};
    return {{"Leaves", leaves}};
}

// --- on link icons -----------------------------------------------------------------------------

// Sparkles around the rim of a link icon (about 6 units across); the icon's scale sizes them.
std::vector<Layer> LinkParticle() {
    ParticleSystemDescription sparkles = Base("spark");
    sparkles.bursts = {{0.f, 10}};
    sparkles.shape = ParticleShape::Sphere;
    sparkles.radius = 3.f;
    sparkles.startSpeed = {1.f, 3.f};
    sparkles.startLifetime = {0.4f, 0.55f};
    sparkles.startSize = {1.6f, 2.6f};
    sparkles.startRotation = {0.f, 45.f};
    sparkles.startColor = {Hex("#fff4b0"), Hex("#ffc83a")};
    sparkles.simulationSpace = ParticleSimulationSpace::Local;
    sparkles.sizeOverLifetime.keys = {{0.f, 0.3f}, {0.25f, 1.f}, {1.f, 0.2f}};
    ParticleSystemDescription ring = Swell("ring", 7.f, 0.3f, 0.6f, 1.2f, Hex("#fff4b0"));
    ring.simulationSpace = ParticleSimulationSpace::Local;
    return {{"Ring", ring}, {"Sparkles", sparkles}};
}

// A slot's ability levelling up: a golden ring swelling out of the slot and stars thrown up.
std::vector<Layer> LevelUpAbility() {
    ParticleSystemDescription stars = Base("star");
    stars.bursts = {{0.f, 14}};
    stars.shape = ParticleShape::Sphere;
    stars.radius = 2.5f;
    stars.startSpeed = {4.f, 9.f};
    stars.startLifetime = {0.45f, 0.7f};
    stars.startSize = {1.4f, 2.4f};
    stars.startRotation = {0.f, 45.f};
    stars.startColor = {Hex("#fff4b0"), Hex("#ffc83a")};
    stars.sizeOverLifetime.keys = {{0.f, 0.4f}, {0.2f, 1.f}, {1.f, 0.2f}};
    ParticleSystemDescription ring = Swell("ring", 9.f, 0.4f, 0.3f, 1.1f, Hex("#ffe27a"));
    return {{"Ring", ring}, {"Stars", stars}};
}

}  // namespace

void RegisterBattleParticleTemplates() {
    Register("LevelUpAbility", LevelUpAbility, false);
    Register("HitHero", HitHero, false);
    Register("HeroDieParticle", HeroDieParticle, false);
    Register("LifeSteal", LifeSteal, false);
    Register("HitBounce", HitBounce, false);
    Register("DoubleDamage", DoubleDamage, false);
    Register("FrostEffect", FrostEffect, false);
    Register("LifeSteal2", LifeSteal2, false);
    Register("ExplosiveEffect", ExplosiveEffect, false);
    Register("ZapImpact", ZapImpact, false);
    Register("PoisonEffect", PoisonEffect, false);
    Register("BurnEffect", BurnEffect, true);
    Register("PoisonEffectStatic", PoisonEffectStatic, true);
    Register("RedTrailParticle", RedTrailParticle, true);
    Register("BlueTrailParticle", BlueTrailParticle, true);
    Register("GreenTrailParticle", GreenTrailParticle, true);
    Register("LinkParticle", LinkParticle, false);
}

}  // namespace content
