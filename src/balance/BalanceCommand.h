#pragma once
// `cartguard balance ...`: the balance sweep (SweepPlan.h), its shards' merge and the career
// process, as subcommands of the game's binary:
//   cartguard balance [--levels 1-40,50] [--seeds N] [--models scratch,tour,maxed,career]
//                     [--policies greedy,informed] [--matrix-levels L,...] [--matrix-seeds N]
//                     [--repeat-levels L,...] [--repeat-seeds N] [--careers N] [--career-cap L]
//                     [--career-budget N] [--values NAME=V,...] [--jobs N] [--timeout S]
//                     [--shard K/N] [--out DIR] [--quiet]
//       writes DIR/matches.csv (every match, MatchRow.h) and DIR/sweep.json (what ran, the
//       informed player's values, wall time and throughput); scripts/balance/report.py turns
//       them into DIR/report.html
//   cartguard balance merge OUT.csv SHARD.csv ...   joins the shards' CSVs into one, as one
//       unsharded run writes it
//   cartguard balance career --career C --cap L --career-budget N --policy P [--values V]
//       [--timeout S]   one simulated career (Career.h), rows as JSON lines on standard output
// Exit codes: 0 done (the health of the matches is in the CSV), 2 a bad argument or input CSV,
// 1 an output that cannot be written.
#include <string>
#include <vector>

namespace BalanceCommand {

constexpr const char* NAME = "balance";

int Main(const std::vector<std::string>& args);

}  // namespace BalanceCommand
