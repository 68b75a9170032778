// A page starts no programs: every run fails as a program that could not be started. Only the
// `reminders` command runs one (notify-send), and a page has no command line.
#include "platform/services/Subprocess.h"

namespace platform {

int Subprocess::Run(const std::vector<std::string>&) { return -1; }

}  // namespace platform
