#pragma once
// Running the real game binary from a test, as a player's shell would.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace testing_support {

// The sanitizers' report ends a child with 86, never with an exit code a test expects (1, 2).
inline constexpr const char* kSanitizerEnvironment = "ASAN_OPTIONS=detect_leaks=0:exitcode=86 UBSAN_OPTIONS=exitcode=86 ";

// Runs `cartguard ARGS` with its output sent to `output` (both streams to /dev/null when empty)
// and returns its exit code, or -1 if it did not exit normally.
inline int RunGame(const std::string& args, const std::string& output = "") {
    const std::string redirect = output.empty() ? " > /dev/null 2>&1" : " > '" + output + "' 2>/dev/null";
    const std::string command = std::string(kSanitizerEnvironment) + CARTGUARD_BINARY + " " + args + redirect;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testing_support
