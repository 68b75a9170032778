// The balance sweep's throughput: matches per second per worker, for a sweep of levels 1 to 8
// (two seeds each, the scratch profile, the greedy player) played by worker processes of the game
// built beside this program, with 1 and with 4 workers (the cost of a sweep grows linearly with
// its matches: the per-worker rate should hold as workers are added, up to the free cores).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "balance/MatchRunner.h"
#include "balance/SweepPlan.h"
#include "balance/WorkerPool.h"

namespace {

void BalanceSweep(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    const auto game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cartguard";
    if (!std::filesystem::exists(game)) {
        state.SkipWithError("the game binary is not built beside the benchmarks");
        return;
    }
    MatchRunner::UseExecutable(game.string());
    const SweepOptions options = SweepOptions::Parse(
        {"--levels", "1-8", "--seeds", "2", "--models", "scratch", "--policies", "greedy", "--matrix-seeds", "0",
         "--repeat-seeds", "0", "--careers", "0", "--jobs", std::to_string(workers), "--quiet"});
    std::vector<SweepJob> jobs = SweepPlan::Plan(options);
    std::vector<std::size_t> all(jobs.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::size_t matches = 0;
    for (auto _ : state) {
        std::vector<std::vector<MatchRow>> rows(jobs.size());
        WorkerPool::Run(jobs, all, rows, options, "");
        matches += rows.size();
    }
    state.counters["matches"] = double(matches);
    state.counters["matchesPerSecondPerCore"] = benchmark::Counter(double(matches) / workers, benchmark::Counter::kIsRate);
}
BENCHMARK(BalanceSweep)->ArgName("workers")->Arg(1)->Arg(4)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
