// A page starts no programs: every run fails as a program that could not be started. Only the
// `reminders` command (notify-send) and `balance` (its worker matches) run one, and a page has
// no command line for either.
#include "platform/services/Subprocess.h"

namespace platform {

int Subprocess::Run(const std::vector<std::string>&) { return -1; }

Subprocess::Captured Subprocess::Capture(const std::vector<std::string>&, double) { return {}; }

}  // namespace platform
