#pragma once
// Plays one match of a sweep in a worker process: a copy of this very binary (the executable
// the kernel names /proc/self/exe) run as `--headless --autoplay --seed S --level L ...`, its
// result line read from its standard output. A worker that crashes, exits with an error, prints
// no result line or outlives its time is recorded as such in the row; the sweep goes on.
#include <string>
#include <vector>

#include "balance/MatchRow.h"

namespace MatchRunner {

// The game binary that plays the matches: the running one unless told otherwise (a benchmark
// program runs the game built beside it).
const std::string& Executable();
void UseExecutable(std::string path);
// The game arguments that play `row` (its level and seed) with `extra` options after them.
std::vector<std::string> MatchArguments(const MatchRow& row, const std::vector<std::string>& extra);
// "cartguard ARG ...", each argument quoted for a POSIX shell when it needs to be.
std::string CommandText(const std::vector<std::string>& args);
// Runs the match and fills the row's outcome and its replay and watch commands.
void Play(MatchRow& row, const std::vector<std::string>& args, double timeoutSeconds);

}  // namespace MatchRunner
