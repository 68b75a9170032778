#pragma once
// Running the real game binary as a watched child process: no shell between, its stdout and
// stderr into one log that is read back, its peak memory as the kernel counted it, and a time
// limit after which it is killed, so that a run that would hang fails its test instead of
// holding up the suite. Optionally the child of root runs as "nobody", so that file permissions
// hold for it.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/GameBinary.h"

namespace testing_support {

struct GameProcessOptions {
    std::chrono::milliseconds limit{std::chrono::seconds(20)};
    bool asOrdinaryUser = false;
    // Called about every 10 ms while the game runs (to watch the files it makes).
    std::function<void()> whileRunning;
};

struct GameProcess {
    int exitCode = -1;  // -1: it did not exit by itself
    bool timedOut = false;
    long peakRssKb = 0;
    std::chrono::duration<double> elapsed{};
    std::string log;  // stdout and stderr
};

inline constexpr uid_t kNobody = 65534;

inline GameProcess RunGameProcess(const std::vector<std::string>& args, const GameProcessOptions& options = {}) {
    GameProcess result;
    std::string logName = (std::filesystem::temp_directory_path() / "cartguard-game-log-XXXXXX").string();
    const int logFd = ::mkostemp(logName.data(), O_CLOEXEC);
    if (logFd < 0) {
        result.log = std::string("no log file: ") + std::strerror(errno);
        return result;
    }
    // Everything the child needs is built before the fork: after it, only plain system calls.
    std::vector<std::string> argStrings{CARTGUARD_BINARY};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings{"ASAN_OPTIONS=detect_leaks=0:exitcode=86", "UBSAN_OPTIONS=exitcode=86"};  // as kSanitizerEnvironment
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0 && std::strncmp(*e, "UBSAN_OPTIONS=", 14) != 0) envStrings.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    const bool dropRoot = options.asOrdinaryUser && ::geteuid() == 0;

    const auto begin = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (dropRoot && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(126);
        if (::dup2(logFd, STDOUT_FILENO) < 0 || ::dup2(logFd, STDERR_FILENO) < 0) _exit(126);
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        rusage usage{};
        for (;;) {
            const pid_t done = ::wait4(child, &status, WNOHANG, &usage);
            if (done == child) break;
            if (done < 0 && errno != EINTR) break;
            if (std::chrono::steady_clock::now() - begin > options.limit) {
                result.timedOut = true;
                ::kill(child, SIGKILL);
                while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
                }
                break;
            }
            if (options.whileRunning) options.whileRunning();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        result.elapsed = std::chrono::steady_clock::now() - begin;
        if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        result.peakRssKb = usage.ru_maxrss;
    }
    ::close(logFd);
    result.log += Slurp(logName);
    ::unlink(logName.c_str());
    return result;
}

}  // namespace testing_support
