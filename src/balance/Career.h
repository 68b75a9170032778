#pragma once
// The career simulation (`--model career`): one simulated player plays level 1, 2, 3, ... in
// order on a save of its own (a real save file in a temporary folder, removed at the end), retries
// a level after a defeat, and between matches is paid and spends as a player is: the result is
// settled into the save by the game's own rule (SettlementRules, as Match::Finish does), the
// soldier takes the deck at level 3 (as the deck tour leaves it), then CareerSpending buys stages
// and card levels. Each match is a worker process playing on a scratch profile that carries the
// save's progress (--profile), so that its row's replay command plays it again alone.
//
// It runs as `cartguard balance career ...` in a process of its own (the store is one per
// process) and prints one row a match as a JSON line on standard output, until the player has
// won the cap level or the match budget is spent, or a worker fails.
#include <cstdint>
#include <ostream>
#include <string>

struct CareerOptions {
    int career = 0;    // the simulated player's number: its matches' seeds derive from it
    int cap = 40;      // stops once this level is won
    int budget = 400;  // at most this many matches
    std::string policy = "greedy";
    std::string values;  // for informed
    double timeout = 60;
};

namespace Career {

constexpr int SOLDIER_LEVEL = 3;  // the level from which the deck tour leaves the soldier in the deck

std::uint64_t Seed(int career, int match);
// Returns 0, or 1 when its save could not be made.
int Run(const CareerOptions& options, std::ostream& out);

}  // namespace Career
