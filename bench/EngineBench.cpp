// Engine costs the battle leans on every frame: finding every monster, a whole frame of a level
// scene with a crowd of monsters on the lane (null renderer, as headless runs have it), and a
// crowd scene built from engine parts alone (monsters with a behaviour each, a hundred shots made
// and destroyed every frame, a hundred overlap queries a frame) at growing crowd sizes, with the
// heap allocations each frame makes.
//
// Sections: level benchmarks, the crowd scene, crowd benchmarks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "battle/MonsterController.h"
#include "platform/app/FrameLoop.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/KeyValueStore.h"

namespace {

using namespace platform;
using bench_support::heapAllocations;
using bench_support::ReportAllocations;

constexpr double kStep = 1.0 / 60.0;

// ---- level benchmarks ----

struct Marker : Behaviour {};

void FindAmongFiveHundredObjects(benchmark::State& state) {
    SetLogQuiet(true);
    SceneManager::RegisterScene("Bench", {});
    SceneManager::LoadSceneNow("Bench");
    Scene& scene = *Scene::Active();
    for (int i = 0; i < 500; ++i) {
        GameObject* o = scene.CreateGameObject("o", nullptr);
        if (i % 2) o->AddComponent<Marker>();
        scene.CreateGameObject("child", &o->transform());
    }
    for (auto _ : state) benchmark::DoNotOptimize(scene.FindObjectsOfType<Marker>());
    SceneManager::UnloadAll();
}
BENCHMARK(FindAmongFiveHundredObjects);

void LevelFrameWithACrowd(benchmark::State& state) {
    SetLogQuiet(true);
    KeyValueStore::SetCurrent(MakeMemoryStore());
    Time::Reset();
    SceneManager::LoadSceneNow("Level1");
    FrameLoop::Run(2);
    for (int i = 0; i < state.range(0); ++i)
        Resources::Instantiate("Prefabs/Monster/monster-" + std::to_string(i % 5 + 1),
                               {float(i % 20) * 3.f - 30.f, 0, 20.f + float(i / 20) * 4.f}, Quaternion(1, 0, 0, 0));
    for (auto _ : state) FrameLoop::Step(kStep);
    SceneManager::UnloadAll();
}
BENCHMARK(LevelFrameWithACrowd)->Arg(50)->Arg(200);

// ---- the crowd scene ----

// Walks down the lane and comes back at the far end; a health bar hangs below it.
struct Walker : Behaviour {
    float speed = 2.f;
    void Update() override {
        Vector3 p = transform().position();
        p.z -= speed * Time::deltaTime();
        if (p.z < -30.f) p.z += 60.f;
        transform().SetPosition(p);
    }
};

// Blinks its bar with a routine, as hurt monsters do.
struct Blinker : Behaviour {
    bool lit = false;
    void Start() override { StartRoutine(Blink()); }
    Routine Blink() {
        for (;;) {
            lit = !lit;
            co_await WaitForSeconds{0.25f};
        }
    }
};

// Picks the first monster as its target when it starts.
struct Shot : Behaviour {
    Handle<Walker> target;
    void Start() override { target = FindObjectOfType<Walker>(); }
};

// Every frame: finds every monster, destroys last frame's shots and fires new ones, and sets off
// explosions that query the world around monsters.
struct Battery : Behaviour {
    int shotsPerFrame = 100;
    int queriesPerFrame = 100;
    bool withPhysics = true;
    bool reuseQueryList = false;  // the query form that fills a list kept across frames
    std::vector<Walker*> monsters;
    std::vector<Collider*> found;
    std::vector<GameObject*> shots;
    std::mt19937 rng{7};
    long long hits = 0;
    void Update() override {
        ActiveScene().FindObjectsOfType<Walker>(monsters);
        for (GameObject* s : shots) Destroy(s);
        shots.clear();
        std::uniform_real_distribution<float> across(-20.f, 20.f), along(-30.f, 30.f);
        for (int i = 0; i < shotsPerFrame; ++i) {
            GameObject* s = CreateGameObject("shot");
            s->transform().SetPosition({across(rng), 0, along(rng)});
            s->AddComponent<Shot>();
            if (withPhysics) {
                auto& c = s->AddComponent<SphereCollider>();
                c.radius = 0.5f;
                c.isTrigger = true;
                s->AddComponent<Rigidbody>().velocity = {0, 0, 60.f};
            }
            shots.push_back(s);
        }
        if (!withPhysics || monsters.empty()) return;
        for (int q = 0; q < queriesPerFrame; ++q) {
            const Walker* m = monsters[static_cast<std::size_t>(q) % monsters.size()];
            if (reuseQueryList) {
                Physics::OverlapSphere(m->transform().position(), 3.f, found);
                hits += static_cast<long long>(found.size());
            } else {
                hits += static_cast<long long>(Physics::OverlapSphere(m->transform().position(), 3.f).size());
            }
        }
    }
};

struct CrowdOptions {
    int monsters = 200;
    int shots = 100;
    int queries = 100;
    bool physics = true;
    bool reuseQueryList = false;
};

Scene& BuildCrowd(const CrowdOptions& o) {
    SetLogQuiet(true);
    Time::Reset();
    SceneManager::RegisterScene("Crowd", {});
    SceneManager::LoadSceneNow("Crowd");
    Physics::Reset();
    Scene& scene = *Scene::Active();
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> across(-20.f, 20.f), along(-30.f, 30.f), speed(1.f, 4.f);
    for (int i = 0; i < o.monsters; ++i) {
        GameObject* m = scene.CreateGameObject("monster");
        m->transform().SetPosition({across(rng), 0, along(rng)});
        m->AddComponent<Walker>().speed = speed(rng);
        if (o.physics) m->AddComponent<SphereCollider>().radius = 1.5f;
        GameObject* bar = scene.CreateGameObject("bar", &m->transform());
        bar->AddComponent<Blinker>();
    }
    Battery& battery = scene.CreateGameObject("battery")->AddComponent<Battery>();
    battery.shotsPerFrame = o.shots;
    battery.queriesPerFrame = o.queries;
    battery.withPhysics = o.physics;
    battery.reuseQueryList = o.reuseQueryList;
    FrameLoop::Run(30);  // lists and pools grow to their steady size
    return scene;
}


// ---- crowd benchmarks ----

// A whole frame of the crowd scene. Growth with the crowd should be linear. "reuse" runs the
// overlap queries into a list the battery keeps instead of a fresh list per query.
void CrowdFrame(benchmark::State& state) {
    CrowdOptions o;
    o.monsters = static_cast<int>(state.range(0));
    o.shots = static_cast<int>(state.range(1));
    o.queries = static_cast<int>(state.range(2));
    o.reuseQueryList = state.range(3) != 0;
    BuildCrowd(o);
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const auto before = heapAllocations();
        FrameLoop::Step(kStep);
        allocations += heapAllocations() - before;
        ++frames;
    }
    ReportAllocations(state, allocations, frames);
    state.counters["objects"] = Scene::Active()->objectCount();
    SceneManager::UnloadAll();
}
BENCHMARK(CrowdFrame)
    ->ArgNames({"monsters", "shots", "queries", "reuse"})
    ->Args({100, 100, 100, 0})
    ->Args({200, 100, 100, 0})
    ->Args({400, 100, 100, 0})
    ->Args({200, 0, 100, 0})
    ->Args({200, 0, 100, 1})
    ->Args({200, 100, 100, 1})
    ->Args({200, 100, 0, 0})
    ->Args({200, 0, 0, 0})
    ->Unit(benchmark::kMicrosecond);

// The engine core's own steps of a frame (starts, updates, routines, destroys), without physics,
// rendering or tweens: with no shots a steady frame allocates nothing.
void CoreSteps(benchmark::State& state) {
    CrowdOptions o;
    o.monsters = static_cast<int>(state.range(0));
    o.shots = static_cast<int>(state.range(1));
    o.physics = false;
    Scene& scene = BuildCrowd(o);
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const auto before = heapAllocations();
        Time::BeginFrame(kStep);
        SceneManager::BeginFrame();
        scene.RunStarts();
        scene.RunStarts();
        scene.QueueDueDestroys();
        scene.RunStarts();
        scene.RunUpdates();
        scene.RunRoutines(false);
        scene.RunStarts();
        scene.RunRoutines(true);
        scene.ProcessDestroyQueue();
        SceneManager::EndOfFrame();
        allocations += heapAllocations() - before;
        ++frames;
    }
    ReportAllocations(state, allocations, frames);
    SceneManager::UnloadAll();
}
BENCHMARK(CoreSteps)
    ->ArgNames({"monsters", "shots"})
    ->Args({200, 0})
    ->Args({400, 0})
    ->Args({200, 100})
    ->Unit(benchmark::kMicrosecond);

// Finding every monster right after a hundred shots were made and freed (the order of the scene
// changed just before the search), timed alone.
void FindMonstersAfterChurn(benchmark::State& state) {
    CrowdOptions o;
    o.monsters = static_cast<int>(state.range(0));
    o.shots = 0;
    o.physics = false;
    Scene& scene = BuildCrowd(o);
    std::vector<Walker*> found;
    std::vector<GameObject*> shots;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) shots.push_back(scene.CreateGameObject("shot"));
        for (GameObject* s : shots) scene.Destroy(s);
        scene.ProcessDestroyQueue();
        shots.clear();
        GameObject* late = scene.CreateGameObject("late");  // a creation right before the search
        late->AddComponent<Walker>();
        shots.push_back(late);
        const auto start = std::chrono::steady_clock::now();
        scene.FindObjectsOfType<Walker>(found);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = double(found.size());
    SceneManager::UnloadAll();
}
BENCHMARK(FindMonstersAfterChurn)->Arg(100)->Arg(200)->Arg(400)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
