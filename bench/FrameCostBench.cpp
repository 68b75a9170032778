// Fixed costs of a frame that a phone feels: the main menu standing idle (nothing changes on
// screen, so a frame should cost next to nothing), an explosion's overlap query against crowds of
// growing size (a query should cost the same whatever the crowd), and the heap allocations each
// of these frames makes (allocs/frame; 0 is the aim for a steady frame).
//
// Sections: the idle menu, queries against the crowd.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "battle/PhysicsLayers.h"
#include "data/ProfileDatabase.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace platform;
using bench_support::heapAllocations;
using bench_support::ReportAllocations;

constexpr double kStep = 1.0 / 60.0;


// ---- the idle menu ----

// A returning player's main menu (tours done), left alone after its entry has played: the
// frame as a headless run steps it. "updates" counts the canvas updates per frame, "layouts" the
// canvas trees they laid out (a canvas whose content did not change is not laid out).
void IdleMenuFrame(benchmark::State& state) {
    SetLogQuiet(true);
    auto store = MakeMemoryStore();
    store->SetInt(ProfileDatabase::ONBOARDING_STEP_KEY, ProfileDatabase::ONBOARDING_STEP_FINISHED);
    KeyValueStore::SetCurrent(std::move(store));
    Time::Reset();
    Random::InitState(1);
    SceneManager::LoadSceneNow("Level1");
    FrameLoop::Run(180);  // three seconds: the menu's entry tweens are over
    long long allocations = 0, frames = 0;
    const long long updatesBefore = Canvas::layoutCount(), layoutsBefore = Canvas::treesLaidOut();
    for (auto _ : state) {
        const auto before = heapAllocations();
        FrameLoop::Step(kStep);
        allocations += heapAllocations() - before;
        ++frames;
    }
    ReportAllocations(state, allocations, frames);
    const double n = double(frames ? frames : 1);
    state.counters["updates/frame"] = double(Canvas::layoutCount() - updatesBefore) / n;
    state.counters["layouts/frame"] = double(Canvas::treesLaidOut() - layoutsBefore) / n;
    SceneManager::UnloadAll();
}
BENCHMARK(IdleMenuFrame)->Unit(benchmark::kMicrosecond);

// ---- queries against the crowd ----

// Monsters spread at one density over a lane that grows with their number, so a query finds about
// as many whatever the crowd. Each iteration is one frame: with "moved", every monster steps
// first (untimed, as game code moves them), then a tenth of the crowd's number of explosion
// queries run around monsters (timed: the queries alone); "us/query" is the time of one query,
// what must not grow with the crowd (with "moved" it carries its share of re-placing the crowd).
void QueriesAgainstTheCrowd(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const bool moved = state.range(1) != 0;
    SetLogQuiet(true);
    SceneManager::RegisterScene("QueryBench", {});
    SceneManager::LoadSceneNow("QueryBench");
    Physics::Reset();
    Scene& scene = *Scene::Active();
    const float length = 60.f * float(monsters) / 100.f;  // 100 monsters on 40 x 60 units
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> across(-20.f, 20.f), along(0.f, length);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < monsters; ++i) {
        GameObject* m = scene.CreateGameObject("monster");
        m->transform().SetPosition({across(rng), 0, along(rng)});
        auto& c = m->AddComponent<SphereCollider>();
        c.radius = 1.5f;
        c.isTrigger = true;
        c.categoryBits = Layers::Monster;
        c.maskBits = Layers::MonsterMask;
        crowd.push_back(m);
    }
    Time::BeginFrame(kStep);
    Physics::Step();
    const int queries = monsters / 10;
    std::vector<Collider*> hits;
    std::vector<Vector3> centres(static_cast<std::size_t>(queries));
    long long found = 0, allocations = 0, frame = 0;
    double seconds = 0;
    for (auto _ : state) {
        ++frame;
        if (moved)
            for (std::size_t i = 0; i < crowd.size(); ++i) {
                Vector3 p = crowd[i]->transform().position();
                p.x += 0.05f * std::sin(float(frame) * 0.1f + float(i));
                crowd[i]->transform().SetPosition(p);
            }
        for (std::size_t q = 0; q < centres.size(); ++q) centres[q] = crowd[q * 7919 % crowd.size()]->transform().position();
        const auto allocBefore = heapAllocations();
        const auto start = std::chrono::steady_clock::now();
        for (const Vector3& centre : centres) {
            Physics::OverlapSphere(centre, 6.f, hits, Layers::Monster);
            found += static_cast<long long>(hits.size());
        }
        const auto end = std::chrono::steady_clock::now();
        allocations += heapAllocations() - allocBefore;
        const double s = std::chrono::duration<double>(end - start).count();
        seconds += s;
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations()) * double(queries);
    state.counters["us/query"] = n > 0 ? seconds * 1e6 / n : 0;
    state.counters["found"] = n > 0 ? double(found) / n : 0;
    state.counters["allocs/query"] = n > 0 ? double(allocations) / n : 0;
    SceneManager::UnloadAll();
}
BENCHMARK(QueriesAgainstTheCrowd)
    ->ArgNames({"monsters", "moved"})
    ->ArgsProduct({{100, 200, 400, 800, 1600}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
