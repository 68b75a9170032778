#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

using BattleParticles = testing_support::EngineTest;

struct EffectCase {
    const char* name;
    Vector3 rotation;  // as the game turns the effect when it makes it
    bool loops;
    bool onParent;  // made as a child of a flat moving picture, as trails and link sparkles are
};

int LiveParticles(GameObject& root) {
    int n = 0;
    for (ParticleSystem* ps : root.GetComponentsInChildren<ParticleSystem>(true)) n += ps->particleCount();
    return n;
}

// Every battle effect is made the way the game makes it and shows particles; a one-shot is gone a
// few seconds later, children and all, while a looping one still emits.
TEST_F(BattleParticles, EveryEffectPlaysAndOneShotsRemoveThemselves) {
    const EffectCase cases[] = {
        {"HitHero", {-90, 0, 0}, false, false},          {"HeroDieParticle", {0, 0, 0}, false, false},
        {"HitBounce", {0, 0, 90}, false, false},         {"HitBounce", {0, 0, 217}, false, false},
        {"DoubleDamage", {90, 0, 0}, false, false},      {"FrostEffect", {0, 0, 0}, false, false},
        {"LifeSteal2", {90, 0, 0}, false, false},        {"LifeSteal", {90, 0, 0}, false, false},
        {"ExplosiveEffect", {45, 0, 0}, false, false},   {"ZapImpact", {0, 0, 0}, false, false},
        {"PoisonEffect", {0, 0, 0}, false, true},        {"LinkParticle", {90, 0, 0}, false, true},
        {"BurnEffect", {0, 0, 0}, true, true},           {"PoisonEffectStatic", {0, 0, 0}, true, true},
        {"RedTrailParticle", {0, 0, 0}, true, true},     {"BlueTrailParticle", {0, 0, 0}, true, true},
        {"GreenTrailParticle", {0, 0, 0}, true, true},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("Prefabs/ParticleSystem/") + c.name;
        Handle<GameObject> parent = Make("Holder");
        parent->transform().SetPosition({5, 0, 20});
        parent->transform().SetEulerAngles({90, 0, 0});
        GameObject* made = Resources::Instantiate(path, {5, 0.5f, 20}, math::Euler(c.rotation),
                                                  c.onParent ? &parent->transform() : nullptr);
        ASSERT_NE(made, nullptr);
        Handle<GameObject> effect = made;
        ASSERT_NE(effect->GetComponentInChildren<ParticleSystem>(), nullptr);
        Frames(3);
        ASSERT_TRUE(effect);
        EXPECT_GT(LiveParticles(*effect), 0);
        Seconds(3);
        if (c.loops) {
            ASSERT_TRUE(effect);
            EXPECT_GT(LiveParticles(*effect), 0);
            Destroy(effect.get());
        } else {
            EXPECT_FALSE(effect);
        }
        Destroy(parent.get());
        Frames(1);
    }
}

// An effect made many times a frame builds its descriptions once: every instance reads the same.
// When the loader hands out another sprite for a path (a cleared cache, a new back end), the next
// instance is built afresh with the sprite the loader gives now, never a stale one.
TEST_F(BattleParticles, InstancesShareTheirDescriptionsUntilASpriteIsReplaced) {
    const std::string path = "Prefabs/ParticleSystem/HitBounce";
    auto descriptions = [&] {
        std::vector<const ParticleSystemDescription*> out;
        GameObject* made = Resources::Instantiate(path, {0, 0, 0}, Quaternion(1, 0, 0, 0));
        for (ParticleSystem* ps : made->GetComponentsInChildren<ParticleSystem>(true)) out.push_back(&ps->description());
        return out;
    };
    const auto first = descriptions();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(descriptions(), first);

    const SpritePtr before = first[0]->sprite;
    ASSERT_NE(before, nullptr);
    Resources::ClearSpriteCache();
    const auto rebuilt = descriptions();
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_NE(rebuilt[0], first[0]);
    EXPECT_NE(rebuilt[0]->sprite, before);
    EXPECT_EQ(rebuilt[0]->sprite, Resources::LoadSprite(before->path));
}

}  // namespace
