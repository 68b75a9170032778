// Physics at the battle's worst moment: 230 monsters packed at the cart (trigger circles on
// kinematic bodies, moved a little by game code every frame, as walking monsters are) and 100
// shots flying through them (trigger circles on simulated bodies, sent back behind the crowd
// once through). Per physics step it reports the time (manual timing around Physics::Step
// alone), the pairs that reached the exact test, the broad-phase candidates and the heap
// allocations. "Layered" gives monsters and shots the battle's layers (PhysicsLayers.h);
// "Unlayered" leaves every collider on the engine's default layer, so monsters meet monsters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "battle/PhysicsLayers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace platform;

constexpr int kMonsters = 230;
constexpr int kShots = 100;
constexpr float kMonsterRadius = 3.2f;  // a monster of size 8, as its template has it
constexpr double kStep = 1.0 / 60.0;

struct Crowd {
    std::vector<GameObject*> monsters;
    std::vector<Vector3> monsterHome;
    std::vector<GameObject*> shots;
    long frame = 0;

    // Game code between two steps: monsters shuffle against the cart, shots that went through
    // come back behind the crowd (a teleport, as a pooled shot fired again is).
    void Move() {
        ++frame;
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            const float phase = float(frame) * 0.05f + float(i);
            monsters[i]->transform().SetPosition(monsterHome[i] + Vector3(0.4f * std::sin(phase), 0, 0.3f * std::cos(phase)));
        }
        for (GameObject* s : shots) {
            Vector3 p = s->transform().position();
            if (p.z > 20.f) s->transform().SetPosition({p.x, 0, p.z - 60.f});
        }
    }
};

Crowd BuildCrowd(bool layered) {
    SetLogQuiet(true);
    SceneManager::RegisterScene("PhysicsBench", {});
    SceneManager::LoadSceneNow("PhysicsBench");
    Physics::Reset();
    Scene& scene = *Scene::Active();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(-12.f, 12.f), deep(-7.5f, 7.5f), behind(-40.f, 20.f),
        speed(60.f, 150.f);
    Crowd crowd;
    for (int i = 0; i < kMonsters; ++i) {
        GameObject* m = scene.CreateGameObject("monster", nullptr);
        const Vector3 home(across(rng), 0, deep(rng));
        m->transform().SetPosition(home);
        auto& c = m->AddComponent<SphereCollider>();
        c.radius = kMonsterRadius;
        c.isTrigger = true;
        if (layered) {
            c.categoryBits = Layers::Monster;
            c.maskBits = Layers::MonsterMask;
        }
        m->AddComponent<Rigidbody>().isKinematic = true;
        crowd.monsters.push_back(m);
        crowd.monsterHome.push_back(home);
    }
    for (int i = 0; i < kShots; ++i) {
        GameObject* s = scene.CreateGameObject("shot", nullptr);
        s->transform().SetPosition({across(rng), 0, behind(rng)});
        auto& c = s->AddComponent<SphereCollider>();
        c.radius = 0.5f;
        c.isTrigger = true;
        if (layered) {
            c.categoryBits = Layers::Projectile;
            c.maskBits = Layers::Monster;
        }
        s->AddComponent<Rigidbody>().velocity = {0, 0, speed(rng)};
        crowd.shots.push_back(s);
    }
    // A second of battle first: the lists grow to their size and the pile settles in the tree.
    for (int i = 0; i < 60; ++i) {
        crowd.Move();
        Time::BeginFrame(kStep);
        Physics::Step();
    }
    return crowd;
}

void CrowdAtTheCart(benchmark::State& state) {
    Crowd crowd = BuildCrowd(state.range(0) != 0);
    long long pairs = 0, candidates = 0, enters = 0, allocations = 0, steps = 0;
    for (auto _ : state) {
        crowd.Move();
        const long long allocBefore = bench_support::heapAllocations();
        const auto start = std::chrono::steady_clock::now();
        Time::BeginFrame(kStep);
        Physics::Step();
        const auto end = std::chrono::steady_clock::now();
        allocations += bench_support::heapAllocations() - allocBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        const PhysicsStepStats& s = Physics::lastStepStats();
        pairs += s.pairsTested;
        candidates += s.candidatePairs;
        enters += s.enters;
        ++steps;
    }
    const double n = steps ? double(steps) : 1.0;
    state.counters["pairsTested"] = double(pairs) / n;
    state.counters["candidates"] = double(candidates) / n;
    state.counters["enters"] = double(enters) / n;
    state.counters["allocs"] = double(allocations) / n;
    SceneManager::UnloadAll();
}
BENCHMARK(CrowdAtTheCart)->ArgName("layered")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An explosion's query in the middle of the frame: after game code moved the crowd (the query
// finds the moved monsters where they are now), and again with nothing moved since.
void ExplosionQueryInTheCrowd(benchmark::State& state) {
    Crowd crowd = BuildCrowd(true);
    const bool movedFirst = state.range(0) != 0;
    std::vector<Collider*> hits;
    long long found = 0, allocations = 0, queries = 0;
    for (auto _ : state) {
        if (movedFirst) {
            state.PauseTiming();
            crowd.Move();
            state.ResumeTiming();
        }
        const long long allocBefore = bench_support::heapAllocations();
        Physics::OverlapSphere({0, 0, 0}, 6.f, hits, Layers::Monster);
        allocations += bench_support::heapAllocations() - allocBefore;
        found += static_cast<long long>(hits.size());
        ++queries;
    }
    const double n = queries ? double(queries) : 1.0;
    state.counters["found"] = double(found) / n;
    state.counters["allocs"] = double(allocations) / n;
    SceneManager::UnloadAll();
}
BENCHMARK(ExplosionQueryInTheCrowd)->ArgName("movedFirst")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
