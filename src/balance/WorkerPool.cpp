/*
 * Plays the chosen jobs on a pool of threads, each waiting on one child process at a time, and
 * stores a job's rows at that job's index. Threads claim work through one atomic counter and write
 * to separate slots of rows, so that vector needs no lock, but the caller must size it to jobs
 * beforehand and list no index twice. Atomic counts feed a progress thread that draws until the
 * pool has been joined.
 */
#include "balance/WorkerPool.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "balance/MatchRunner.h"
#include "balance/PlayerModels.h"
#include "platform/services/Subprocess.h"

namespace WorkerPool {
namespace {

std::vector<std::string> CareerArguments(const SweepJob& job, const SweepOptions& o, const std::string& values) {
    std::vector<std::string> args{"balance", "career", "--career", std::to_string(job.row.career), "--cap",
                                  std::to_string(o.careerCap), "--career-budget", std::to_string(o.careerBudget),
                                  "--policy", job.row.policy, "--timeout", fmt::format("{}", o.timeout)};
    if (job.informed()) args.insert(args.end(), {"--values", values});
    return args;
}

std::vector<MatchRow> PlayCareer(const SweepJob& job, const SweepOptions& o, const std::string& values) {
    std::vector<std::string> argv{MatchRunner::Executable()};
    const auto args = CareerArguments(job, o, values);
    argv.insert(argv.end(), args.begin(), args.end());
    // The process gets one time limit per budgeted match: 60 s and a budget of 400 allow 24000 s.
    const auto run = platform::Subprocess::Capture(argv, o.timeout * o.careerBudget);
    std::vector<MatchRow> rows;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that isn't JSON gives a discarded value, which is not an
        // object, so other text in the output is skipped.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object()) continue;
        MatchRow row;
        try {
            row = j.get<MatchRow>();
        } catch (const std::exception&) {
            continue;
        }
        row.job = job.row.job;
        rows.push_back(std::move(row));
    }
    if (run.timedOut || run.exitCode != 0) {  // the career process itself failed: say so in a row
        // Rows read before the failure are kept, and this one is added after them: with 12 rows
        // read its sub is 12.
        MatchRow failed = job.row;
        failed.sub = int(rows.size());
        failed.result = run.timedOut ? "timeout" : "crash";
        failed.exitCode = run.exitCode;
        failed.signal = run.signal;
        failed.replay = MatchRunner::CommandText(args);
        rows.push_back(std::move(failed));
    }
    return rows;
}

// The bar: done of total matches, the rate, the time left.
void Draw(std::size_t done, std::size_t total, double seconds) {
    const int width = 30;
    const double share = total ? double(done) / double(total) : 1.0;
    // For example, 50 of 200 matches after 25 s fill 7 of 30 cells (7.5 cut down), give 2.0/s and
    // leave 150 / 2 = 75 s, shown as 1m15s.
    const int filled = int(share * width);
    const double rate = seconds > 0 ? double(done) / seconds : 0;
    const double left = rate > 0 ? double(total - std::min(done, total)) / rate : 0;
    std::fprintf(stderr, "\r[%s%s] %zu/%zu matches, %.1f/s, ETA %dm%02ds ", std::string(std::size_t(filled), '#').c_str(),
                 std::string(std::size_t(width - filled), '.').c_str(), done, total, rate, int(left) / 60, int(left) % 60);
}

}  // namespace

void Run(std::vector<SweepJob>& jobs, const std::vector<std::size_t>& which, std::vector<std::vector<MatchRow>>& rows,
         const SweepOptions& o, const std::string& values) {
    std::vector<std::size_t> order = which;
    // Careers go first since one can take as long as many matches; started last, it could run on
    // alone while the other threads have nothing left to do.
    std::stable_partition(order.begin(), order.end(), [&](std::size_t i) { return jobs[i].career; });
    std::atomic<std::size_t> next{0}, done{0}, total{0};
    for (std::size_t i : order) total += jobs[i].career ? std::size_t(o.careerBudget) : 1;

    const auto work = [&] {
        for (std::size_t k; (k = next++) < order.size();) {
            SweepJob& job = jobs[order[k]];
            if (job.career) {
                rows[order[k]] = PlayCareer(job, o, values);
                // The total counted a full budget for this career; one that ended with 37 rows of
                // 400 takes 363 off it before its 37 are added to done.
                total -= std::size_t(o.careerBudget) - std::min(rows[order[k]].size(), std::size_t(o.careerBudget));
                done += rows[order[k]].size();
                continue;
            }
            MatchRow row = job.row;
            std::vector<std::string> extra = job.extra;
            const auto policy = PlayerModels::PolicyArguments(row.policy, values);
            extra.insert(extra.end(), policy.begin(), policy.end());
            MatchRunner::Play(row, MatchRunner::MatchArguments(row, extra), o.timeout);
            rows[order[k]] = {std::move(row)};
            ++done;
        }
    };
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the minimum of
    // one.
    const unsigned threads = unsigned(o.jobs > 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::min<std::size_t>(threads, order.size()); ++t) pool.emplace_back(work);

    const bool bar = !o.quiet && isatty(STDERR_FILENO);
    std::mutex m;
    std::condition_variable finished;
    bool over = false;
    std::thread progress;
    if (bar)
        progress = std::thread([&] {
            const auto begin = std::chrono::steady_clock::now();
            std::unique_lock lock(m);
            while (!finished.wait_for(lock, std::chrono::milliseconds(250), [&] { return over; }))
                Draw(done, total, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            Draw(done, total, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
            std::fprintf(stderr, "\n");
        });
    for (auto& t : pool) t.join();
    if (bar) {
        {
            std::lock_guard lock(m);
            // Set under the mutex, so the change can't fall between the progress thread's test of
            // over and its sleep, where the wake-up would be lost.
            over = true;
        }
        finished.notify_all();
        progress.join();
    }
}

}  // namespace WorkerPool
