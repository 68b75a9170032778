/*
 * Starts child programs with posix_spawn and turns their wait status into plain results. Run
 * shares the caller's standard streams and waits without a limit. Capture reads the child's output
 * through a pipe until it closes or the deadline passes, then reaps the child under the same
 * deadline. Both build their arguments with ArgPointers, and Wait serves wherever blocking is
 * acceptable.
 */
#include "platform/services/Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>

extern char** environ;

namespace platform {
namespace {

// The pointers borrow from argv, which must outlive the result and stay unchanged. The closing
// null is how the spawn calls find the end of the list.
std::vector<char*> ArgPointers(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}

// Returns the raw wait status, or -1 on failure, so callers test for a non-negative value before
// using the W macros.
int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

}  // namespace

int Subprocess::Run(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    std::vector<char*> args = ArgPointers(argv);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    const int status = Wait(pid);
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Subprocess::Captured Subprocess::Capture(const std::vector<std::string>& argv, double timeoutSeconds) {
    Captured result;
    if (argv.empty()) return result;
    int out[2];
    // Close-on-exec is set as the pipe is made, leaving no moment when another thread's child
    // could inherit it. The dup2 action below gives this child a standard output without that
    // flag.
    if (pipe2(out, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args = ArgPointers(argv);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go, or the read below would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return result;
    }
    result.started = true;
    const auto deadline = begin + std::chrono::duration<double>(timeoutSeconds);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // Waits at most a second at a time, then works out the time left again: 2.5 seconds become
        // waits of about 1000, 1000 and 500 ms. The cap also keeps a long time-out within int.
        const int ready = poll(&p, 1, int(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the child closed its output: it is ending
        result.output.append(buffer, std::size_t(n));
    }
    close(out[0]);
    // A child that closed its output may still run on: it gets the rest of its time, no more.
    int status = -1;
    for (;;) {
        // Does not block, so the deadline can still be checked between tries. After a kill in the
        // loop above, this only collects the ended child.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (done < 0 && errno != EINTR) {
            status = -1;
            break;
        }
        if (!result.timedOut && std::chrono::steady_clock::now() >= deadline) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            status = Wait(pid);
            break;
        }
        usleep(2000);
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // A child killed at the deadline normally has signal SIGKILL and keeps exitCode -1; one that
    // exits with 3 has exitCode 3 and signal 0.
    if (status >= 0 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (status >= 0 && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

}  // namespace platform
