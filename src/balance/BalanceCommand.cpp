/*
 * Runs a balance sweep, joins shard CSVs or plays one career, and turns errors into exit codes. A
 * sweep plans a job list, deals it out among shards by index, and plays it in two batches, because
 * the informed player's values may first have to be measured from greedy matches. Rows wait in a
 * slot per job until both batches are done, then go out as a CSV and a JSON summary.
 */
#include "balance/BalanceCommand.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "balance/Career.h"
#include "balance/MatchRow.h"
#include "balance/SweepPlan.h"
#include "balance/WorkerPool.h"
#include "dev/BotSettings.h"
#include "dev/Loadout.h"
#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/SmallFile.h"

namespace BalanceCommand {
namespace {

namespace fs = std::filesystem;

// A sweep's inputs are its own CSVs: far larger than any sweep this tool writes is refused.
constexpr std::uintmax_t kMaxCsvBytes = std::uintmax_t(1) << 30;

bool WriteFile(const fs::path& path, const std::string& text) {
    std::string error;
    if (platform::WriteFileAtomically(path, text, &error)) return true;
    std::cerr << "cartguard balance: cannot write '" << path.string() << "': " << error << "\n";
    return false;
}

// Outputs are checked before any match is played: a FIFO, a device or a folder in an output's
// place is refused at once, as the game's own outputs are.
bool Writable(const fs::path& path) {
    const std::string problem = platform::ReplaceableFileProblem(path);
    if (problem.empty()) return true;
    std::cerr << "cartguard balance: cannot write '" << path.string() << "': " << problem << "\n";
    return false;
}

int Sweep(const std::vector<std::string>& args) {
    const SweepOptions o = SweepOptions::Parse(args);
    std::error_code made;
    fs::create_directories(o.out, made);
    if (!Writable(fs::path(o.out) / "matches.csv") || !Writable(fs::path(o.out) / "sweep.json")) return 1;
    std::vector<SweepJob> jobs = SweepPlan::Plan(o);
    // Slot i holds the rows of jobs[i], so the two batches fill different slots and a job that is
    // not played here leaves its slot empty.
    std::vector<std::vector<MatchRow>> rows(jobs.size());
    // Jobs are dealt out in turn, and shards count from 1: with 3 shards, shard 2 takes jobs 1, 4,
    // 7 and so on. The shards fit together only if each plans the same list from the same options.
    const auto mine = [&o](std::size_t i) { return int(i % std::size_t(o.shards)) == o.shard - 1; };
    bool informedMine = false;
    for (std::size_t i = 0; i < jobs.size(); ++i) informedMine = informedMine || (mine(i) && jobs[i].informed());
    // Measuring can cost extra matches, so it is done only when this shard has informed jobs to
    // play and no values were given on the command line.
    const bool measure = informedMine && o.values.empty();

    // First everything the greedy player plays (with the whole of both matrices in every shard when
    // the informed player's values are to be measured), then the informed player.
    std::vector<std::size_t> first, second;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].informed()) {
            if (mine(i)) second.push_back(i);
        } else if (mine(i) || (measure && jobs[i].matrix)) {
            // A matrix job of another shard may land here too: it is played for the measurement
            // and counted in matchesPlayed, but this shard does not write its rows.
            first.push_back(i);
        }
    }
    const auto begin = std::chrono::steady_clock::now();
    WorkerPool::Run(jobs, first, rows, o, "");
    std::string values = o.values;
    if (measure) {
        std::vector<MatchRow> matrix;
        for (std::size_t i : first)
            if (jobs[i].matrix) matrix.insert(matrix.end(), rows[i].begin(), rows[i].end());
        // The measured text stands in for the missing option from here on: the informed batch
        // plays with it and sweep.json records it.
        values = SweepPlan::MeasuredValues(matrix);
    }
    WorkerPool::Run(jobs, second, rows, o, values);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

    std::vector<MatchRow> written;
    std::size_t played = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        played += rows[i].size();
        if (mine(i)) written.insert(written.end(), rows[i].begin(), rows[i].end());
    }
    std::ostringstream csv;
    MatchCsv::Write(csv, written);
    // hardware_concurrency may return 0 when the number is unknown; at least 1 keeps the divisions
    // by cores below valid.
    const unsigned cores = unsigned(o.jobs > 0 ? o.jobs : std::max(1u, std::thread::hardware_concurrency()));
    nlohmann::json summary{{"jobs", jobs.size()},
                           {"shard", fmt::format("{}/{}", o.shard, o.shards)},
                           {"matchesWritten", written.size()},
                           {"matchesPlayed", played},
                           {"workers", cores},
                           {"wallSeconds", std::round(wall * 100) / 100},
                           {"matchesPerSecondPerCore", wall > 0 ? double(played) / wall / cores : 0.0},
                           {"values", values},
                           {"arguments", args}};
    if (!WriteFile(fs::path(o.out) / "matches.csv", csv.str()) ||
        !WriteFile(fs::path(o.out) / "sweep.json", summary.dump(2) + "\n"))
        return 1;
    // 120 matches in 30 s on 4 workers read as 1.00 per worker; the small floor on the time avoids
    // a division by zero.
    std::cerr << fmt::format("cartguard balance: {} matches in {:.1f} s on {} workers ({:.2f} matches/s per worker): {}\n",
                             played, wall, cores, double(played) / std::max(wall, 1e-9) / cores,
                             (fs::path(o.out) / "matches.csv").string());
    return 0;
}

// args[0] is the output, since Main has dropped the word merge. The inputs are read and checked in
// full before the output is written, so a bad one ends the merge before that write.
int Merge(const std::vector<std::string>& args) {
    if (args.size() < 2) throw BalanceError("merge takes OUT.csv and one or more shard CSVs");
    if (!Writable(args[0])) return 1;
    std::vector<MatchRow> rows;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const platform::SmallFileRead read = platform::ReadSmallFile(args[i], kMaxCsvBytes);
        using Outcome = platform::SmallFileRead::Outcome;
        if (read.outcome != Outcome::Read)
            throw BalanceError("cannot read '" + args[i] + "': " +
                               (read.outcome == Outcome::Absent     ? std::string("there is no such file")
                                : read.outcome == Outcome::TooLarge ? std::string("larger than 1 GiB")
                                                                    : read.reason));
        std::istringstream in(read.contents);
        try {
            auto part = MatchCsv::Read(in, args[i]);
            rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
        } catch (const CsvError& e) {
            // Main does not catch CsvError by name, so it becomes a BalanceError; the message
            // already carries the file name and line from MatchCsv::Read.
            throw BalanceError(e.what());
        }
    }
    // A row is known by its job and its sub: (7, 0) and (7, 1) can both come in, but a second (7,
    // 0) is refused, whether it is from another file or the same one.
    std::set<std::pair<int, int>> seen;
    for (const MatchRow& r : rows)
        if (!seen.emplace(r.job, r.sub).second)
            throw BalanceError(fmt::format("job {} (match {}) is in more than one input: the same shard twice?", r.job, r.sub));
    std::ostringstream csv;
    MatchCsv::Write(csv, std::move(rows));
    return WriteFile(args[0], csv.str()) ? 0 : 1;
}

// Options come in pairs of name and value from args[1] on, as args[0] is still the word career. A
// repeated option keeps its last value, and one left out keeps its CareerOptions default.
int CareerProcess(const std::vector<std::string>& args) {
    CareerOptions o;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) throw BalanceError(a + " needs a value");
        const std::string& v = args[++i];
        const auto number = [&](int max) { return ParseWholeNumber(a, v, 1, max); };
        if (a == "--career") o.career = number(1000000);
        else if (a == "--cap") o.cap = number(1000000);
        else if (a == "--career-budget") o.budget = number(100000);
        else if (a == "--timeout") o.timeout = number(3600);
        else if (a == "--policy") o.policy = BotSettings::ParsePolicy(v) == BotPolicy::INFORMED ? "informed" : "greedy";
        else if (a == "--values") o.values = v;
        else throw BalanceError("unknown argument to 'balance career': '" + a + "'");
    }
    return Career::Run(o, std::cout);
}

}  // namespace

// merge is handed the arguments after its name, career the whole list, and anything else, an empty
// list too, is taken as a sweep.
int Main(const std::vector<std::string>& args) {
    platform::SetLogQuiet(true);
    try {
        if (!args.empty() && args[0] == "merge") return Merge({args.begin() + 1, args.end()});
        if (!args.empty() && args[0] == "career") return CareerProcess(args);
        return Sweep(args);
    } catch (const BalanceError& e) {
        std::cerr << "cartguard balance: " << e.what() << "\n";
        return 2;
    } catch (const LoadoutError& e) {
        std::cerr << "cartguard balance: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace BalanceCommand
