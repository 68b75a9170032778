#include "platform/services/DataDirectory.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct State {
    std::optional<fs::path> chosen;    // from Set
    std::optional<fs::path> resolved;  // what Get hands out, created on disk
};

State& state() {
    static State s;
    return s;
}

bool Given(const char* value) { return value != nullptr && *value != '\0'; }

// $HOME, or the password database when the environment has none (a service, a cron job).
std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); Given(home)) return std::string(home);
    // The looked-up strings live in this buffer, so pw_dir is copied out before returning. A user
    // without an entry gives result 0 with found still null, hence both tests.
    std::vector<char> buffer(16384);
    passwd pw{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && Given(found->pw_dir))
        return std::string(found->pw_dir);
    return std::nullopt;
}

}  // namespace

fs::path DataDirectory::Default(const char* xdgDataHome, const char* home) {
    if (Given(xdgDataHome) && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "cartguard";
    if (Given(home)) return fs::path(home) / ".local" / "share" / "cartguard";
    std::error_code ec;
    // On an error current_path yields an empty path, which leaves the relative "cartguard-data".
    return fs::current_path(ec) / "cartguard-data";
}

const fs::path& DataDirectory::Get() {
    State& s = state();
    if (!s.resolved) {
        if (s.chosen) {
            s.resolved = *s.chosen;
        } else {
            const auto home = HomeFolder();
            s.resolved = Default(std::getenv("XDG_DATA_HOME"), home ? home->c_str() : nullptr);
        }
        // A failure is logged, not thrown, and the path is kept: callers get it anyway, and the
        // attempt is not repeated until Set or Reset.
        if (const std::string problem = Prepare(*s.resolved); !problem.empty())
            Debug::LogError(fmt::format("Data folder \"{}\" cannot be created: {}", s.resolved->string(), problem));
    }
    return *s.resolved;
}

std::string DataDirectory::Prepare(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder that cannot even be looked at (a parent without search permission) is reported, not thrown.
    std::error_code seen;
    if (fs::is_directory(dir, seen)) return {};
    if (seen) return seen.message();
    return ec ? ec.message() : "not a folder";
}

// Made absolute at once: a later change of working directory does not move the game's data.
void DataDirectory::Set(const fs::path& dir) {
    std::error_code ec;
    fs::path absolute = fs::absolute(dir, ec);
    // With /games as working directory, "./data" becomes "/games/data". If that fails, the path is
    // kept as given.
    state().chosen = ec ? dir : absolute.lexically_normal();
    state().resolved.reset();
}

void DataDirectory::Reset() { state() = State{}; }

}  // namespace platform
