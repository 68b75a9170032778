#pragma once
// Running a helper program (notify-send) directly, with its arguments passed as they are:
// never through a shell, so titles and texts are never interpreted as commands.
#include <string>
#include <vector>

namespace platform {

struct Subprocess {
    // Starts argv[0] (looked up in PATH) with argv, waits for it and returns its exit status;
    // -1 when it could not be started or was ended by a signal.
    static int Run(const std::vector<std::string>& argv);
};

}  // namespace platform
