#pragma once
// Runs a sweep's jobs on a number of threads, each job in its own worker process (MatchRunner,
// or a career process), with a progress bar and an estimate of the time left on standard error
// when it is a terminal.
#include <string>
#include <vector>

#include "balance/SweepPlan.h"

namespace WorkerPool {

// Plays the jobs at `which` (careers first, so that the long ones do not finish last) with the
// informed player's `values`, filling each job's rows: one for a match, one per match for a career.
void Run(std::vector<SweepJob>& jobs, const std::vector<std::size_t>& which, std::vector<std::vector<MatchRow>>& rows,
         const SweepOptions& options, const std::string& values);

}  // namespace WorkerPool
