// The heaviest battle: three heroes with all twelve slots filled at level 5 (multishot, electric,
// explosive, fire, frost, bouncing and piercing among them, in same-colour runs so the front slots
// fire long combo lists) against about 200 monsters on the lane, topped up between frames as they
// die. Reports the simulation cost of a frame (null renderer, as headless runs have it) at 200,
// 400 and 800 monsters with the heap allocations a frame makes (allocs/frame, the top-up of new
// monsters between frames not counted; slabs/frame: those that are the engine's pool growing to
// the battle's size) and, on its own, the renderer's cost of building that frame's world geometry.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "AllocationCounter.h"
#include "battle/CartController.h"
#include "battle/GameManager.h"
#include "battle/HeroController.h"
#include "battle/MonsterController.h"
#include "battle/MonsterSpawnersController.h"
#include "battle/ProjectileController.h"
#include "battle/SlotController.h"
#include "data/AbilityHelpers.h"
#include "dev/Loadout.h"
#include "heroes/AbilityManager.h"
#include "match/DataState.h"
#include "platform/app/FrameLoop.h"
#include "platform/assets/Resources.h"
#include "platform/core/BlockPool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameGeometry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace platform;

constexpr double kStep = 1.0 / 60.0;
constexpr const char* kLoadout =
    "archer:electric@5,multishot@5,lifesteal@5,rapid-fire@5;"
    "mage:fire@5,explosive@5,piercing@5,double-damage@5;"
    "viking:frost@5,bouncing@5,knockback@5,-";

struct Battle {
    int crowd = 200;
    std::mt19937 rng{7};
    int monsters() { return int(Scene::Active()->FindObjectsOfType<MonsterController>().size()); }
    // New monsters come in at the far end of the lane, as the spawner releases them.
    void TopUp() {
        std::uniform_real_distribution<float> across(-30.f, 30.f), along(40.f, 100.f);
        for (int n = monsters(); n < crowd; ++n)
            Resources::Instantiate("Prefabs/Monster/monster-" + std::to_string(n % 5 + 1), {across(rng), 0, along(rng)},
                                   Quaternion(1, 0, 0, 0));
    }
};

double Particles() {
    double n = 0;
    for (auto* ps : Scene::Active()->FindObjectsOfType<ParticleSystem>()) n += ps->particleCount();
    return n;
}

Battle& BuildHeaviestBattle(int crowd) {
    static Battle battle;
    battle = Battle{};
    battle.crowd = crowd;
    SetLogQuiet(true);
    KeyValueStore::SetCurrent(MakeMemoryStore());
    Time::Reset();
    Random::InitState(3);
    SceneManager::LoadSceneNow("Level1");
    FrameLoop::Run(2);
    DataState::gameState = GameState::IN_GAME;
    if (auto* spawner = Scene::Active()->FindObjectOfType<MonsterSpawnersController>()) spawner->canSpawn = true;
    // No level-up choice: it would hold the battle for a player who never comes.
    if (auto* choice = Scene::Active()->FindObjectOfType<AbilityManager>(true)) Destroy(choice->gameObject());
    CartController* cart = Scene::Active()->FindObjectOfType<CartController>();
    Loadout::Apply(*cart, Loadout::Parse(kLoadout));
    // The twelfth slot: a second multishot, which no real cart can hold, for the worst volley count.
    HeroController* viking = cart->GetHeroControllers().back().get();
    viking->GetSlotControllers().front()->SetAbility(AbilityHelpers::GetAbilityData(AbilityType::MULTISHOT, 5));
    cart->RefreshAllCombosAndLinks();
    cart->ResumeCooldown();
    battle.TopUp();
    for (int i = 0; i < 120; ++i) {  // two seconds: volleys in flight, burns and chains running
        FrameLoop::Step(kStep);
        battle.TopUp();
    }
    return battle;
}

void HeaviestBattleFrame(benchmark::State& state) {
    Battle& battle = BuildHeaviestBattle(static_cast<int>(state.range(0)));
    long long allocations = 0;
    const long long layoutsBefore = Canvas::treesLaidOut();
    const std::size_t slabsBefore = PoolSlabCount();
    for (auto _ : state) {
        const auto allocBefore = bench_support::heapAllocations();
        const auto start = std::chrono::steady_clock::now();
        FrameLoop::Step(kStep);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench_support::heapAllocations() - allocBefore;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        battle.TopUp();
    }
    state.counters["monsters"] = battle.monsters();
    state.counters["shots"] = double(Scene::Active()->FindObjectsOfType<ProjectileController>().size());
    state.counters["objects"] = Scene::Active()->objectCount();
    state.counters["tweens"] = Tweens::ActiveCount();
    auto* gm = Scene::Active()->FindObjectOfType<GameManager>();
    state.counters["paused"] = gm && gm->GetMatch().IsPaused() ? 1 : 0;  // must stay 0: a paused battle costs nothing
    state.counters["particles"] = Particles();
    // Canvas trees laid out per frame: the HUD's, when something on it changed.
    state.counters["layouts/frame"] = double(Canvas::treesLaidOut() - layoutsBefore) / double(state.iterations());
    bench_support::ReportAllocations(state, allocations, static_cast<long long>(state.iterations()));
    // Of those, the engine's pool taking a slab while the battle's peak still rises.
    if (bench_support::heapAllocationsCounted())
        state.counters["slabs/frame"] = double(PoolSlabCount() - slabsBefore) / double(state.iterations());
    DataState::gameState = GameState::MAIN_MENU;
    SceneManager::UnloadAll();
}
// A fixed ten seconds of battle, so that every run measures the same (seeded) frames.
BENCHMARK(HeaviestBattleFrame)
    ->ArgName("monsters")
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The world geometry of one frame of that battle, built as the null back end's renderer does.
void HeaviestBattleWorldBuild(benchmark::State& state) {
    Battle& battle = BuildHeaviestBattle(200);
    FrameGeometry geometry;
    for (auto _ : state) {
        state.PauseTiming();
        FrameLoop::Step(kStep);
        battle.TopUp();
        state.ResumeTiming();
        Renderer::BuildFrame(*Camera::main(), geometry);
        benchmark::DoNotOptimize(geometry);
    }
    state.counters["monsters"] = battle.monsters();
    DataState::gameState = GameState::MAIN_MENU;
    SceneManager::UnloadAll();
}
BENCHMARK(HeaviestBattleWorldBuild)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
