#pragma once
// Running a helper program (notify-send, a worker copy of the game) directly, with its arguments
// passed as they are: never through a shell, so titles and texts are never interpreted as commands.
#include <string>
#include <vector>

namespace platform {

struct Subprocess {
    // Starts argv[0] (looked up in PATH) with argv, waits for it and returns its exit status;
    // -1 when it could not be started or was ended by a signal.
    static int Run(const std::vector<std::string>& argv);

    struct Captured {
        bool started = false;
        int exitCode = -1;    // -1 unless it exited by itself
        int signal = 0;       // the signal that ended it (SIGKILL after a time-out)
        bool timedOut = false;
        std::string output;   // its standard output; standard error is discarded
        double seconds = 0;   // wall time
    };
    // Runs argv[0] (a path) with argv and its standard input and error on /dev/null, collecting its
    // standard output; a run longer than timeoutSeconds is killed. Safe to call from several
    // threads at once (each child inherits no other child's pipe).
    static Captured Capture(const std::vector<std::string>& argv, double timeoutSeconds);
};

}  // namespace platform
