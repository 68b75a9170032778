/*
 * Starts one worker process per match and turns its exit and printed output into the row's
 * outcome. MatchArguments builds the game options and Play runs them on the binary held by Chosen,
 * one string for the whole process that is read without a lock, so UseExecutable has to be called
 * before matches run on other threads.
 */
#include "balance/MatchRunner.h"

#include <filesystem>

#include "platform/services/Subprocess.h"

namespace MatchRunner {

namespace {
std::string& Chosen() {
    static std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    return exe;
}
}  // namespace

const std::string& Executable() { return Chosen(); }

void UseExecutable(std::string path) { Chosen() = std::move(path); }

std::vector<std::string> MatchArguments(const MatchRow& row, const std::vector<std::string>& extra) {
    std::vector<std::string> args{"--headless", "--autoplay", "--seed", std::to_string(row.seed), "--level",
                                  std::to_string(row.level)};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

std::string CommandText(const std::vector<std::string>& args) {
    std::string text = "cartguard";
    for (const std::string& a : args) {
        const bool plain = !a.empty() && a.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                             "0123456789@=,._/:+-") == std::string::npos;
        if (plain) {
            text += " " + a;
            continue;
        }
        text += " '";
        // A single quote can't stand inside single quotes, so the text closes them, adds an
        // escaped quote and opens them again: it's becomes 'it'\''s'. An empty argument becomes
        // ''.
        for (char c : a) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        text += "'";
    }
    return text;
}

void Play(MatchRow& row, const std::vector<std::string>& args, double timeoutSeconds) {
    row.replay = CommandText(args);
    std::vector<std::string> windowed;
    for (const std::string& a : args)
        if (a != "--headless") windowed.push_back(a);
    row.watch = CommandText(windowed);

    std::vector<std::string> argv{Executable()};
    argv.insert(argv.end(), args.begin(), args.end());
    const platform::Subprocess::Captured run = platform::Subprocess::Capture(argv, timeoutSeconds);
    row.exitCode = run.exitCode;
    row.signal = run.signal;
    // A time-out takes precedence over the exit code. The early return leaves waves, kills and the
    // other reported fields as the caller set them.
    if (!run.started || run.timedOut || run.exitCode != 0) {
        row.result = run.timedOut ? "timeout" : "crash";
        return;
    }
    // The result line is the last line of the output.
    std::string out = run.output;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    row.TakeResultLine(out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1));
}

}  // namespace MatchRunner
