#pragma once
// What a balance sweep plays, as a numbered list of jobs (each one match, or one whole career):
//   first-pick  the ability matrix: every ability forced as the first pick (--bot-first), at the
//               matrix levels, scratch profile, greedy player
//   deck        the deck-hero matrix: every hero as the deck card, likewise
//   sweep       every level x player model x policy x seed
//   repeat      the same seeds at level L and L + 10, to check that repeated content repeats
//   career      one job per simulated player and policy (Career.h)
// Seeds are distinct per level (level * 1000 + n) except in `repeat`, which plays seeds 1..n at
// both levels of a pair. The numbering is the same for every shard: job i belongs to shard
// (i mod N) + 1, so `--shard K/N` runs and writes its share and `balance merge` joins the shares.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "balance/MatchRow.h"

struct BalanceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws BalanceError naming the flag for anything but a whole number from min to max.
int ParseWholeNumber(const std::string& flag, const std::string& text, int min, int max);

struct SweepOptions {
    std::vector<int> levels;  // --levels 1-40,50
    int seeds = 10;
    std::vector<std::string> models;    // --models scratch,tour,maxed,career
    std::vector<std::string> policies;  // --policies greedy,informed
    std::vector<int> matrixLevels;      // --matrix-levels
    int matrixSeeds = 10;
    std::vector<int> repeatLevels;      // --repeat-levels: the lower level L of each pair
    int repeatSeeds = 10;
    int careers = 4;
    int careerCap = 40;
    int careerBudget = 400;
    std::string values;  // --values: the informed player's strengths, instead of measuring them
    int jobs = 0;        // worker processes; 0: one per core
    double timeout = 60;
    int shard = 1, shards = 1;
    std::string out = "balance-out";
    bool quiet = false;  // no progress bar even on a terminal

    // Throws BalanceError naming the bad argument.
    static SweepOptions Parse(const std::vector<std::string>& args);
    static std::vector<int> ParseLevels(const std::string& text);
};

struct SweepJob {
    MatchRow row;                     // what is asked; the outcome is filled in when played
    std::vector<std::string> extra;   // the options after --level, without the policy's
    bool career = false;
    bool matrix = false;  // measures the informed player's values
    bool informed() const { return row.policy == "informed"; }
};

namespace SweepPlan {

std::vector<SweepJob> Plan(const SweepOptions& options);
// The informed player's values, NAME=V,... : each ability's win rate as the forced first pick and
// each hero's as the deck card, over the matrix rows given.
std::string MeasuredValues(const std::vector<MatchRow>& rows);

}  // namespace SweepPlan
