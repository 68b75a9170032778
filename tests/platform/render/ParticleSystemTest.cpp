#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Random.h"
#include "platform/render/FrameGeometry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFixture.h"

using namespace platform;

namespace {

using ParticleSystems = render_testing::RenderTest;

// Nothing comes from the rate, so counts are sums of whole bursts: 10 particles live from 0 to 1 s
// and 5 more from 0.25 to 1.25 s. Changing these times shifts the checks in the tests that use
// them.
ParticleSystemDescription OneShot() {
    ParticleSystemDescription d;
    d.duration = 0.5f;
    d.startLifetime = 1.f;
    d.rateOverTime = 0.f;
    d.bursts = {{0.f, 10}, {0.25f, 5}};
    d.shape = ParticleShape::Sphere;
    return d;
}

TEST_F(ParticleSystems, OneShotPlaysItsBurstsAndEndsWithItsLastParticle) {
    GameObject* o = Make("hit");
    auto& ps = o->AddComponent<ParticleSystem>(OneShot());
    EXPECT_TRUE(ps.isPlaying());  // plays on awake
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 10);
    Seconds(0.5);
    EXPECT_EQ(ps.particleCount(), 15);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());  // the cycle is over, the particles are not
    Seconds(0.6);  // 1.1 s: the first burst has died
    EXPECT_EQ(ps.particleCount(), 5);
    EXPECT_TRUE(ps.isPlaying());
    Seconds(0.3);  // 1.4 s: all gone
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());

    // Played again, it starts a fresh cycle.
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleSystems, LoopingRateIsSteadyAndCappedUntilStopped) {
    ParticleSystemDescription d;
    d.looping = true;
    d.duration = 0.25f;
    d.rateOverTime = 60.f;
    // Longer than the whole test, so no particle dies of age and the count equals what was
    // emitted. Each 0.25 s cycle yields 15, so four cycles give about 60; three seconds would give
    // 180, which the cap holds at 100.
    d.startLifetime = 10.f;
    d.maxParticles = 100;
    auto& ps = Make("smoke")->AddComponent<ParticleSystem>(d);
    Seconds(1);
    EXPECT_NEAR(ps.particleCount(), 60, 1);
    Seconds(2);
    EXPECT_EQ(ps.particleCount(), 100);
    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());
    Seconds(1);
    EXPECT_EQ(ps.particleCount(), 100);  // stopping ends emission; the particles live out their lives
    ps.Clear();
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystems, DestroyStopActionRemovesTheEffectAndDelayHoldsEmission) {
    ParticleSystemDescription d = OneShot();
    d.stopAction = ParticleStopAction::Destroy;
    d.startDelay = 0.5f;
    Handle<GameObject> effect = Make("effect");
    auto& ps = effect->AddComponent<ParticleSystem>(d);
    Seconds(0.4);
    EXPECT_EQ(ps.particleCount(), 0);
    // At about 0.6 s only the burst due at 0.5 s is out; the second waits until 0.75 s.
    Seconds(0.2);
    EXPECT_EQ(ps.particleCount(), 10);
    // The last particles die at about 0.75 + 1 = 1.75 s, well before the 2.1 s reached here.
    Seconds(1.5);
    EXPECT_FALSE(effect);

    d.playOnAwake = false;
    Handle<GameObject> idle = Make("idle");
    idle->AddComponent<ParticleSystem>(d);
    Seconds(1);
    ASSERT_TRUE(idle);  // never played, so never finished
    EXPECT_FALSE(idle->GetComponent<ParticleSystem>()->isPlaying());
}

// Systems made from one shared description read it; a system that changes its own gets a copy
// first, so the others and the shared one keep theirs.
TEST_F(ParticleSystems, ASharedDescriptionIsCopiedBeforeOneSystemChangesIt) {
    const auto shared = std::make_shared<const ParticleSystemDescription>(OneShot());
    auto& a = Make("a")->AddComponent<ParticleSystem>(shared);
    auto& b = Make("b")->AddComponent<ParticleSystem>(shared);
    EXPECT_EQ(&a.description(), shared.get());
    EXPECT_EQ(&b.description(), shared.get());
    a.EditDescription().looping = true;
    EXPECT_NE(&a.description(), shared.get());
    EXPECT_TRUE(a.description().looping);
    EXPECT_FALSE(b.description().looping);
    EXPECT_FALSE(shared->looping);
    EXPECT_EQ(a.description().bursts.size(), shared->bursts.size());  // a copy, not a fresh one
    Seconds(2);  // the looping one goes on, the one-shot has ended
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
}

// Positions of the particles' quads on the screen after a few frames from a given seed.
std::vector<Vector2> Snapshot(ParticleSystem& ps, Camera& camera) {
    FrameGeometry frame;
    Renderer::BuildFrame(camera, frame);
    std::vector<Vector2> out;
    // Other renderers may share the frame, so only this system's items count.
    for (const DrawItem& item : frame.items)
        if (item.source == &ps)
            for (int i = 0; i < item.vertexCount; ++i) out.push_back(frame.vertices[item.firstVertex + i].position);
    return out;
}

TEST_F(ParticleSystems, RepeatsWithTheSeedAndLivesInItsSimulationSpace) {
    ParticleSystemDescription d = OneShot();
    d.shape = ParticleShape::Cone;
    d.startSpeed = MinMax(2.f, 6.f);
    d.startSize = MinMax(0.5f, 1.5f);
    d.sizeOverLifetime.keys = {{0.f, 1.f}, {1.f, 0.f}};

    Random::InitState(7);
    GameObject* a = Make("a");
    a->transform().SetEulerAngles({-90, 0, 0});  // the cone opens toward the camera
    auto& first = a->AddComponent<ParticleSystem>(d);
    Frames(5);
    const std::vector<Vector2> run1 = Snapshot(first, *camera);
    // Ten particles with four corners each; five frames end before the second burst. The assert
    // also guards the indexing of element 0 below.
    ASSERT_EQ(run1.size(), 40u);
    Destroy(a);
    Frames(1);

    // Seeded again only after the frame that frees the first object, so both runs start from the
    // same random state.
    Random::InitState(7);
    GameObject* b = Make("b");
    b->transform().SetEulerAngles({-90, 0, 0});
    auto& second = b->AddComponent<ParticleSystem>(d);
    Frames(5);
    EXPECT_EQ(Snapshot(second, *camera), run1);

    // Local particles move with their object; world particles stay where they were emitted.
    b->transform().SetPosition({1, 0, 0});
    // No frame runs between the move and this snapshot, so the shift comes from the transform
    // alone.
    const std::vector<Vector2> moved = Snapshot(second, *camera);
    EXPECT_NEAR(moved[0].x - run1[0].x, kPixelsPerUnit, 1e-2f);

    d.simulationSpace = ParticleSimulationSpace::World;
    auto& world = Make("world")->AddComponent<ParticleSystem>(d);
    Frames(2);
    const std::vector<Vector2> before = Snapshot(world, *camera);
    world.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(Snapshot(world, *camera), before);
}

}  // namespace
