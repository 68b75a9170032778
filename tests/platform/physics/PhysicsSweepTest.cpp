#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/PhysicsTestSupport.h"

using namespace platform;
using physics_test::Log;

namespace {

class PhysicsSweep : public physics_test::PhysicsFixture {};

// A shot of radius 0.5 at 150 units/s flies through a 4-unit monster. At 10 frames per second
// it travels 15 units a step, far more than the monster is wide.
TEST_F(PhysicsSweep, FastShotHitsOnceAtEveryFrameRateAndMissesWhatItPassesBeside) {
    struct Case {
        int fps;
        bool boxTarget;
        float targetX;       // sideways offset of the monster
        float targetSpeed;   // the monster may come toward the shot
        float shotZ;         // where the shot starts; the monster stands at z = 0
        bool hits;
    };
    const Case cases[] = {
        {10, true, 0, 0, -60, true},      {30, true, 0, 0, -60, true},      {60, true, 0, 0, -60, true},
        {10, false, 0, 0, -60, true},     {30, false, 0, 0, -60, true},     {60, false, 0, 0, -60, true},
        {10, true, 2.4f, 0, -60, true},   {10, true, 2.6f, 0, -60, false},  // rim of the box: 2 + 0.5
        {60, false, 2.6f, 0, -60, false}, {10, false, 2.4f, 0, -60, true},
        {10, true, 0, -150, -60, true},   {60, true, 0, -150, -60, true},   // closing at 300 units/s
        {10, true, 0, -150, -20, true},   // they cross within one step, each far from where the other was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, " << (c.boxTarget ? "box" : "circle") << " at x "
                                        << c.targetX << ", target speed " << c.targetSpeed << ", shot from z "
                                        << c.shotZ);
        GameObject* target = At("monster", c.targetX, 0);
        if (c.boxTarget)
            Box(target, 4, 4, false);
        else
            Circle(target, 2, false);
        if (c.targetSpeed != 0) target->AddComponent<Rigidbody>().velocity = {0, 0, c.targetSpeed};
        GameObject* shot = At("shot", 0, c.shotZ);
        Circle(shot, 0.5f, true);
        shot->AddComponent<Rigidbody>().velocity = {0, 0, 150};

        const double dt = 1.0 / c.fps;
        for (int i = 0; i < c.fps && shot->transform().position().z < 60; ++i) Step(1, dt);
        EXPECT_GT(shot->transform().position().z, 60.f - 15.f);  // it flew past
        EXPECT_EQ(TakeLog(), c.hits ? (Log{"monster<shot", "shot<monster"}) : Log{});
        Destroy(target);
        Destroy(shot);
        Step();
    }
}

TEST_F(PhysicsSweep, SweptHitIsNewEachPassAndNotRepeatedWhileStillInside) {
    GameObject* target = At("monster", 0, 0);
    Box(target, 4, 4, false);
    GameObject* shot = At("shot", 0, -10);
    Circle(shot, 0.5f, true);
    auto& body = shot->AddComponent<Rigidbody>();
    body.velocity = {0, 0, 150};
    Step(1, 0.1);  // swept through to z = 5
    EXPECT_EQ(TakeLog().size(), 2u);
    body.velocity = {0, 0, -30};
    Step(1, 0.1);  // back to z = 2: inside again after being out
    EXPECT_EQ(TakeLog().size(), 2u);
    Step(1, 0.1);  // z = -1: still inside
    EXPECT_EQ(TakeLog().size(), 0u);
}

// Two runs of the same battle give the same positions to the bit and the same events in order.
struct Bouncer : Behaviour {
    std::vector<std::string>* events = nullptr;
    void OnTriggerEnter(Collider& other) override {
        events->push_back(gameObject()->name + "<" + other.gameObject()->name);
        auto* rb = gameObject()->GetComponent<Rigidbody>();
        rb->velocity = Vector3(rb->velocity.z, 0, -rb->velocity.x);  // turn a quarter
    }
};

struct RunResult {
    std::vector<Vector3> positions;
    std::vector<std::string> events;
};

class PhysicsDeterminism : public physics_test::PhysicsFixture {
protected:
    RunResult Run() {
        SceneManager::LoadSceneNow("Test");
        Physics::Reset();
        RunResult r;
        std::vector<GameObject*> shots;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                GameObject* m = Make("m" + std::to_string(i * 6 + j));
                m->transform().SetPosition({i * 7.f - 17.5f, 0, j * 7.f - 17.5f});
                Box(m, 3, 3, false);
            }
        for (int k = 0; k < 12; ++k) {
            GameObject* s = Make("s" + std::to_string(k));
            s->transform().SetPosition({k * 3.1f - 18.f, 0, -30.f});
            Circle(s, 0.5f, true);
            s->AddComponent<Rigidbody>().velocity = {(k % 5) * 13.f - 20.f, 0, 90.f + k};
            s->AddComponent<Bouncer>().events = &r.events;
            shots.push_back(s);
        }
        for (int f = 0; f < 90; ++f) Step(1, f % 3 == 0 ? 1.0 / 30.0 : 1.0 / 60.0);
        for (GameObject* s : shots) r.positions.push_back(s->transform().position());
        return r;
    }
};

TEST_F(PhysicsDeterminism, TwoIdenticalRunsGiveIdenticalPositionsAndEvents) {
    const RunResult first = Run();
    const RunResult second = Run();
    EXPECT_GT(first.events.size(), 12u);
    EXPECT_EQ(first.events, second.events);
    ASSERT_EQ(first.positions.size(), second.positions.size());
    for (std::size_t i = 0; i < first.positions.size(); ++i) {
        EXPECT_EQ(first.positions[i].x, second.positions[i].x) << i;
        EXPECT_EQ(first.positions[i].z, second.positions[i].z) << i;
    }
}

}  // namespace
