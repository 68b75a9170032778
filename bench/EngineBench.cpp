// Engine costs the battle leans on every frame: finding every monster, and a whole frame of a
// level scene with a crowd of monsters on the lane (null renderer, as headless runs have it).
#include <benchmark/benchmark.h>

#include "battle/MonsterController.h"
#include "platform/app/FrameLoop.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/store/KeyValueStore.h"

namespace {

using namespace platform;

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
    for (auto _ : state) FrameLoop::Step(1.0 / 60.0);
    SceneManager::UnloadAll();
}
BENCHMARK(LevelFrameWithACrowd)->Arg(50)->Arg(200);

}  // namespace
