#include <gtest/gtest.h>

#include "battle/UpIconController.h"
#include "effects/DestroyWhenParticlesFinish.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Effects : public testing_support::EngineTest {};

// The icon swells to 2.5 in 0.35 s, is back at 1 after 0.7 s, and keeps pulsing.
TEST_F(Effects, UpIconPulsesWithoutEnd) {
    GameObject* icon = Make("Up Icon");
    icon->AddComponent<UpIconController>();
    Frames(1);   // Start, and the pulse's first frame
    Frames(20);  // 21 frames: 0.35 s
    EXPECT_NEAR(icon->transform().localScale().x, 2.5f, 1e-3f);
    Frames(21);
    EXPECT_NEAR(icon->transform().localScale().x, 1.f, 1e-3f);
    Frames(210);
    EXPECT_NEAR(icon->transform().localScale().y, 1.f, 1e-3f);
    Frames(10);
    EXPECT_GT(icon->transform().localScale().z, 1.5f);
}

// A one-shot effect removes its object once its last particle is gone; a looping one stays, and
// so does an object with no effect at all.
TEST_F(Effects, ParticleEffectsRemoveThemselvesWhenDone) {
    auto effect = [&](const char* name, bool looping) {
        ParticleSystemDescription d;
        d.duration = 0.2f;
        d.looping = looping;
        d.startLifetime = MinMax(0.3f);
        GameObject* o = Make(name);
        o->AddComponent<ParticleSystem>(d);
        o->AddComponent<DestroyWhenParticlesFinish>();
        return Handle<GameObject>(o);
    };
    const Handle<GameObject> once = effect("Hit", false);
    const Handle<GameObject> forever = effect("Glow", true);
    Make("Bare")->AddComponent<DestroyWhenParticlesFinish>();
    Seconds(0.3);
    EXPECT_TRUE(once) << "still playing: particles alive";
    Seconds(0.5);
    EXPECT_FALSE(once);
    Seconds(5);
    EXPECT_TRUE(forever);
    EXPECT_NE(scene().FindByName("Bare"), nullptr);
}

}  // namespace
