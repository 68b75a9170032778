// Whole matches played by the built-in player, headless with the null renderer as `--headless
// --autoplay --level L` runs them: wall time per match and how many times faster than real time
// the match plays (game seconds per wall second), for levels 1, 5 and 11.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <sstream>
#include <string>

#include "dev/DeveloperStart.h"
#include "match/LevelHelpers.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/GameOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Application.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PublisherKit.h"
#include "platform/store/KeyValueStore.h"

namespace {

using namespace platform;

void BotMatch(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    SetLogQuiet(true);
    DeveloperStart::RegisterOptions();
    double gameSeconds = 0, wallSeconds = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        GameOptions::ClearValues();
        GameOptions::SetValue(DeveloperStart::AUTOPLAY_FLAG, "");
        GameOptions::SetValue(DeveloperStart::LEVEL_FLAG, std::to_string(level));
        KeyValueStore::SetCurrent(MakeMemoryStore());
        LocalNotifications::SetCurrent(std::make_unique<MemoryNotifications>());
        PublisherKit::SetCurrent(std::make_unique<RecordingPublisherKit>());
        Random::InitState(seed++);
        Time::Reset();
        Application::ResetQuit();
        LevelHelpers::ResetInstance();
        std::ostringstream resultLine;  // the player's result line, kept off the report
        std::streambuf* out = std::cout.rdbuf(resultLine.rdbuf());
        const auto start = std::chrono::steady_clock::now();
        SceneManager::LoadSceneNow("Loading");
        while (!Application::quitRequested() && Time::time() < 3600.f) FrameLoop::Step(1.0 / 60.0);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout.rdbuf(out);
        state.SetIterationTime(wall);
        gameSeconds += Time::time();
        wallSeconds += wall;
        SceneManager::UnloadAll();
    }
    GameOptions::ClearValues();
    state.counters["gameSeconds"] = gameSeconds / double(state.iterations());
    state.counters["timesRealTime"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BotMatch)->ArgName("level")->Arg(1)->Arg(5)->Arg(11)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
