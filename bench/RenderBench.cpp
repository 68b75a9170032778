// Drawing a level with a crowd of monsters in software, as headless screenshots do: time per
// frame and the draw calls it takes, with the monsters spread over the lane or packed at the cart.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/MonsterController.h"
#include "battle/MonsterSpawnersController.h"
#include "platform/app/FrameLoop.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/store/KeyValueStore.h"

using namespace platform;

namespace {

void DrawLevelWithACrowd(benchmark::State& state) {
    const int monsters = static_cast<int>(state.range(0));
    const bool packed = state.range(1) != 0;
    SetLogQuiet(true);
    KeyValueStore::SetCurrent(MakeMemoryStore());
    Time::Reset();
    Screen::SetSize(540, 960);
    Renderer::Init(RendererMode::Software);
    SceneManager::LoadSceneNow("Level1");
    FrameLoop::Run(2);
    for (int i = 0; i < monsters; ++i) {
        // Spread: a grid over the lane. Packed: a tight pile in front of the cart.
        const Vector3 at = packed ? Vector3(float(i % 15) * 1.5f - 11.f, 0, -30.f + float(i / 15) * 1.2f)
                                  : Vector3(float(i % 20) * 3.f - 30.f, 0, 20.f + float(i / 20) * 4.f);
        GameObject* o = Resources::Instantiate("Prefabs/Monster/monster-" + std::to_string(i % 5 + 1), at,
                                               Quaternion(1, 0, 0, 0));
        if (auto* m = o ? o->GetComponent<MonsterController>() : nullptr)
            m->SetOrderLayer(MonsterSpawnersController::FIRST_ORDER_LAYER - MonsterSpawnersController::ORDER_LAYER_STEP * i);
    }
    FrameLoop::Run(1);
    for (auto _ : state) FrameLoop::Step(1.0 / 60.0);
    state.counters["items"] = Renderer::lastFrameStats().items;
    state.counters["drawCalls"] = Renderer::lastFrameStats().drawCalls;
    SceneManager::UnloadAll();
    Renderer::Shutdown();
}
BENCHMARK(DrawLevelWithACrowd)
    ->ArgNames({"monsters", "packed"})
    ->Args({20, 0})
    ->Args({200, 0})
    ->Args({20, 1})
    ->Args({200, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
